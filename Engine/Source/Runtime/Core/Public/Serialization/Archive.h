#pragma once

#include "Containers/UnrealString.h"

class FName;

// A stream of bytes that values are written to or read from with operator<<,
// the same code serving both directions. Reading past the end or malformed
// data sets the error flag; values read after that are zero.
class CORE_API FArchive
{
public:
	virtual ~FArchive() = default;
	FArchive(const FArchive&) = delete;
	FArchive& operator=(const FArchive&) = delete;

	bool IsLoading() const { return bIsLoading; }
	bool IsSaving() const { return !bIsLoading; }
	bool IsError() const { return bIsError; }
	void SetError() { bIsError = true; }

	// Copies Num bytes to the stream (saving) or from it (loading).
	virtual void Serialize(void* Data, int64 Num) = 0;
	virtual int64 Tell() const = 0;
	virtual int64 TotalSize() const = 0;
	// Bytes left to read: no count read from the stream may promise more elements than this.
	int64 RemainingSize() const { return TotalSize() - Tell(); }

	// Objects and structures are saved in full rather than where they differ from their defaults.
	bool ArNoDelta = false;

	// What a load skipped (warnings) or could not take (errors), each naming the
	// value at fault. Both are logged as they are met.
	void AddWarning(const FString& Message);
	void AddError(const FString& Message);
	const TArray<FString>& GetWarnings() const { return Warnings; }
	const TArray<FString>& GetErrors() const { return Errors; }
	// Takes over the messages of another archive that read part of this one's
	// data; whether that part was malformed is for the caller to report.
	void AddMessagesFrom(const FArchive& Other);

	friend FArchive& operator<<(FArchive& Ar, int8& Value) { return Ar.Bytes(Value); }
	friend FArchive& operator<<(FArchive& Ar, int16& Value) { return Ar.Bytes(Value); }
	friend FArchive& operator<<(FArchive& Ar, int32& Value) { return Ar.Bytes(Value); }
	friend FArchive& operator<<(FArchive& Ar, int64& Value) { return Ar.Bytes(Value); }
	friend FArchive& operator<<(FArchive& Ar, uint8& Value) { return Ar.Bytes(Value); }
	friend FArchive& operator<<(FArchive& Ar, uint16& Value) { return Ar.Bytes(Value); }
	friend FArchive& operator<<(FArchive& Ar, uint32& Value) { return Ar.Bytes(Value); }
	friend FArchive& operator<<(FArchive& Ar, uint64& Value) { return Ar.Bytes(Value); }
	friend FArchive& operator<<(FArchive& Ar, float& Value) { return Ar.Bytes(Value); }
	friend FArchive& operator<<(FArchive& Ar, double& Value) { return Ar.Bytes(Value); }
	// One byte, 0 or 1; any other byte is malformed.
	friend CORE_API FArchive& operator<<(FArchive& Ar, bool& Value);
	// Its length, then its characters.
	friend CORE_API FArchive& operator<<(FArchive& Ar, FString& Value);
	// As its text.
	friend CORE_API FArchive& operator<<(FArchive& Ar, FName& Value);

protected:
	explicit FArchive(bool bInIsLoading) : bIsLoading(bInIsLoading) {}

private:
	template <typename T>
	FArchive& Bytes(T& Value)
	{
		Serialize(&Value, int64(sizeof(T)));
		return *this;
	}

	bool bIsLoading;
	bool bIsError = false;
	TArray<FString> Warnings;
	TArray<FString> Errors;
};
