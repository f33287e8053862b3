/*
 * Compares registered member names with expected ones and reports each difference as missing, out
 * of order or unexpected. The names that keep a longest common order are set aside first and only
 * the rest is explained, so one moved member gives one failure and not one for every member behind
 * it. The property helpers look at a struct's own properties and leave out inherited ones.
 */
#include "ReflectionTestSupport.h"
#include <algorithm>

namespace ReflectionTest
{
	namespace
	{
		// Where Names[Index] stands, told by its neighbour: "first", "after _speed".
		std::string Place(const std::vector<std::string>& Names, size_t Index)
		{
			return Index == 0 ? std::string("first") : "after " + Names[Index - 1];
		}

		// Marks the names of a longest common subsequence of A and B: those that stand
		// in the same order in both. Any other name is missing, extra or moved.
		void MarkCommonOrder(
			const std::vector<std::string>& A, const std::vector<std::string>& B, std::vector<bool>& InA, std::vector<bool>& InB)
		{
			std::vector<std::vector<int32>> Longest(A.size() + 1, std::vector<int32>(B.size() + 1, 0));
			for (size_t I = A.size(); I-- > 0;)
			{
				for (size_t J = B.size(); J-- > 0;)
				{
					Longest[I][J] = A[I] == B[J] ? Longest[I + 1][J + 1] + 1 : std::max(Longest[I + 1][J], Longest[I][J + 1]);
				}
			}
			InA.assign(A.size(), false);
			InB.assign(B.size(), false);
			// Walks forward and, where names differ, skips the one whose loss keeps the longer
			// match; a tie skips A's. For A = x, y, z and B = y, z, x, skipping x leaves a match
			// of 2 and skipping y only 1, so y and z are marked and x is left over in both.
			for (size_t I = 0, J = 0; I < A.size() && J < B.size();)
			{
				if (A[I] == B[J]) InA[I++] = InB[J++] = true;
				else if (Longest[I + 1][J] >= Longest[I][J + 1]) ++I;
				else ++J;
			}
		}
	}

	std::vector<std::string> OwnPropertyNames(const UStruct* Owner)
	{
		std::vector<std::string> Names;
		for (const FField* Field = Owner->ChildProperties; Field; Field = Field->Next) Names.emplace_back(Field->GetName().View());
		return Names;
	}

	const FProperty* FindOwnProperty(const UStruct* Owner, const char* Name)
	{
		const FName Wanted(Name);
		for (const FField* Field = Owner->ChildProperties; Field; Field = Field->Next)
		{
			if (Field->GetFName() == Wanted) return static_cast<const FProperty*>(Field);
		}
		return nullptr;
	}

	void ExpectMemberNames(
		std::string_view Owner, std::string_view Kind, const std::vector<std::string>& Registered, const std::vector<std::string>& Expected, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		std::vector<bool> RegisteredMatched, ExpectedMatched;
		MarkCommonOrder(Registered, Expected, RegisteredMatched, ExpectedMatched);
		for (size_t E = 0; E < Expected.size(); ++E)
		{
			if (ExpectedMatched[E]) continue;
			// Registered elsewhere: out of order; registered nowhere else: missing.
			size_t R = 0;
			while (R < Registered.size() && (RegisteredMatched[R] || Registered[R] != Expected[E])) ++R;
			if (R == Registered.size())
			{
				ADD_FAILURE() << Owner << ": missing " << Kind << " " << Expected[E] << " (expected " << Place(Expected, E) << ")";
				continue;
			}
			// Uses up this registration, so that a repeated name pairs with another entry next
			// time and the loop below does not also call it unexpected.
			RegisteredMatched[R] = true;
			ADD_FAILURE() << Owner << ": " << Kind << " " << Expected[E] << " is out of order: registered " << Place(Registered, R)
						  << ", expected " << Place(Expected, E);
		}
		for (size_t R = 0; R < Registered.size(); ++R)
		{
			if (RegisteredMatched[R]) continue;
			ADD_FAILURE() << Owner << ": unexpected " << Kind << " " << Registered[R] << " (registered " << Place(Registered, R) << ")";
		}
	}
}
