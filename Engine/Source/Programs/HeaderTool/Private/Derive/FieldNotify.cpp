/*
 * Works out which classes get a field notification descriptor and the index order of their
 * notifying members. The descriptor queries build on one walk up the super chain that looks for
 * the interface. FieldNotifyFields lists properties, then sorted getters, and passes the list's
 * length to FieldNotifyIndexOrder, whose positions depend on that length alone.
 */
#include "FieldNotify.h"

#include <algorithm>
#include <numeric>

namespace
{
	bool IsFieldNotifyInterface(const FClassDecl* Interface)
	{
		// An interface that derives from the field notification one counts too.
		for (; Interface; Interface = Interface->Super)
		{
			if (Interface->Name == FieldNotifyInterfaceName) { return true; }
		}
		return false;
	}

	bool ListsFieldNotify(const FClassDecl& Class)
	{
		return std::any_of(Class.Interfaces.begin(), Class.Interfaces.end(), IsFieldNotifyInterface);
	}

	std::string Lowered(std::string Text)
	{
		std::transform(
			Text.begin(), Text.end(), Text.begin(), [](char Char) { return Char >= 'A' && Char <= 'Z' ? char(Char - 'A' + 'a') : Char; });
		return Text;
	}

	int32_t CountOwnFields(const FClassDecl& Class)
	{
		const auto Notifies = [](const auto& Member) { return Member.bFieldNotify; };
		return int32_t(std::count_if(Class.Properties.begin(), Class.Properties.end(), Notifies) +
			std::count_if(Class.Functions.begin(), Class.Functions.end(), Notifies));
	}

	// Moves the entries between First and Last (both included) as the sort does when every comparison says "not less".
	void Partition(std::vector<size_t>& Items, size_t First, size_t Last)
	{
		// Last must not be below First, or the unsigned difference wraps. With 17 entries, 8 waits
		// at 15 while 1 to 14 are reversed, then returns to the middle: 0, 14, 13, 12, 11, 10, 9,
		// 15, 8, 6, 5, 4, 3, 2, 1, 7, 16.
		while (Last - First + 1 > 16)
		{
			// The median of the first, middle and last entries is the middle one; it waits next to last.
			std::swap(Items[First + (Last - First) / 2], Items[Last - 1]);
			size_t Forward = First + 1;
			size_t Backward = Last - 2;
			while (Forward < Backward) { std::swap(Items[Forward++], Items[Backward--]); }
			std::swap(Items[Forward], Items[Last - 1]);
			Partition(Items, First, Forward - 1);
			// The middle entry is now in place and belongs to neither side; the left side recurses
			// and the right one continues in this loop.
			First = Forward + 1;
		}
	}
} // namespace

bool ImplementsFieldNotify(const FClassDecl& Class)
{
	for (const FClassDecl* Current = &Class; Current; Current = Current->Super)
	{
		if (ListsFieldNotify(*Current)) { return true; }
	}
	return false;
}

bool IntroducesFieldNotify(const FClassDecl& Class)
{
	return ListsFieldNotify(Class) && !(Class.Super && ImplementsFieldNotify(*Class.Super));
}

bool HasFieldNotifyDescriptor(const FClassDecl& Class)
{
	// The root gets a descriptor even without fields, so every implementing class below it finds
	// one through FieldNotifyDescriptorSuper.
	return ImplementsFieldNotify(Class) && (IntroducesFieldNotify(Class) || CountOwnFields(Class) > 0);
}

const FClassDecl* FieldNotifyDescriptorSuper(const FClassDecl& Class)
{
	for (const FClassDecl* Super = Class.Super; Super; Super = Super->Super)
	{
		if (HasFieldNotifyDescriptor(*Super)) { return Super; }
	}
	return nullptr;
}

std::vector<std::string> FieldNotifyFields(const FClassDecl& Class)
{
	std::vector<std::string> Listed;
	for (const FProperty& Property : Class.Properties)
	{
		if (Property.bFieldNotify) { Listed.push_back(Property.Name); }
	}
	std::vector<std::string> Getters;
	for (const FFunction& Function : Class.Functions)
	{
		if (Function.bFieldNotify) { Getters.push_back(Function.Name); }
	}
	std::sort(Getters.begin(), Getters.end(), [](const std::string& A, const std::string& B) {
		const std::string LowerA = Lowered(A);
		const std::string LowerB = Lowered(B);
		// Names that differ only in case fall back to a case-sensitive comparison, so their order
		// is fixed: getB comes before GetB, and both before GetA.
		return LowerA != LowerB ? LowerA > LowerB : A > B;
	});
	Listed.insert(Listed.end(), Getters.begin(), Getters.end());

	std::vector<std::string> Ordered;
	for (const size_t Position : FieldNotifyIndexOrder(Listed.size())) { Ordered.push_back(Listed[Position]); }
	return Ordered;
}

int32_t FieldNotifyBaseIndex(const FClassDecl& Class)
{
	int32_t Count = 0;
	// Supers with 2 and 3 notifying members give 5.
	for (const FClassDecl* Super = Class.Super; Super; Super = Super->Super) { Count += CountOwnFields(*Super); }
	return Count;
}

std::vector<size_t> FieldNotifyIndexOrder(size_t Count)
{
	std::vector<size_t> Positions(Count);
	std::iota(Positions.begin(), Positions.end(), size_t(0));
	// The test also keeps Count - 1 from wrapping when the list is empty.
	if (Count > 16) { Partition(Positions, 0, Count - 1); }
	return Positions;
}
