/*
 * Keeps each text as a pointer to a reference-counted block that copies share. The destructor that
 * brings the count to zero deletes the block.
 */
#include "Internationalization/Text.h"
#include <atomic>

struct FText::FTextData
{
	FString Source;
	std::atomic<int32> RefCount{1};
};

FText::FTextData* FText::SharedEmptyData()
{
	// Never released: the shared empty text outlives every text.
	static FTextData* const Empty = new FTextData();
	return Empty;
}

FText::FText() : Data(SharedEmptyData())
{
	// The shared block starts at 1, a reference no text holds, so it never drops to zero.
	++Data->RefCount;
}

FText::FText(const FText& Other) : Data(Other.Data)
{
	++Data->RefCount;
}

FText& FText::operator=(const FText& Other)
{
	if (Data != Other.Data)
	{
		// Copy takes the new reference, then after the swap releases the old block as it leaves
		// scope.
		FText Copy(Other);
		std::swap(Data, Copy.Data);
	}
	return *this;
}

FText::~FText()
{
	if (--Data->RefCount == 0) delete Data;
}

const FText& FText::GetEmpty()
{
	static const FText Empty;
	return Empty;
}

FText FText::FromString(const FString& Source)
{
	if (Source.IsEmpty()) return GetEmpty();
	FTextData* NewData = new FTextData();
	NewData->Source = Source;
	return FText(NewData);
}

const FString& FText::ToString() const
{
	return Data->Source;
}
