#pragma once

// Strings as a failed check shows them: quoted text, where GoogleTest would print
// bytes or a pointer. Every test program's precompiled header declares these, so
// that a failed comparison of two strings reads as text in any test.
#include <gtest/gtest.h>

class FString;
class FName;
class FText;
template <typename T>
class TArray;

void PrintTo(const FString& Text, std::ostream* Out);
void PrintTo(const FName& Name, std::ostream* Out);
void PrintTo(const FText& Text, std::ostream* Out);

// An array as GoogleTest shows its own containers, each element as it shows that.
template <typename T>
void PrintTo(const TArray<T>& Array, std::ostream* Out)
{
	*Out << "{";
	for (int Index = 0; Index < Array.Num(); ++Index) *Out << (Index ? ", " : " ") << ::testing::PrintToString(Array[Index]);
	*Out << (Array.Num() ? " }" : "}");
}
