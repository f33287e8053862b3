/*
 * Builds, as text, the C++ that ties replicated properties to their indices: the enumeration and
 * accessors for a class body, and the definition that checks those indices at run time. Both sides
 * walk Class.Properties in the same order, skip properties without the Net flag and take
 * enumerator names from FirstIndexName and LastIndexName, so that declaration and check agree. The
 * validation call for remote functions stands apart and depends only on the function.
 */
#include "GeneratedReplication.h"

#include "CodeNames.h"

namespace
{
	bool IsReplicated(const FProperty& Property)
	{
		return Property.Flags.Has(EPropertyFlag::Net);
	}

	bool IsFixedArray(const FProperty& Property)
	{
		return !Property.ArrayDimText.empty();
	}

	// The enumerators that hold a property's first and last replication index.
	std::string FirstIndexName(const FProperty& Property)
	{
		return IsFixedArray(Property) ? Property.Name + "_STATIC_ARRAY" : Property.Name;
	}
	std::string LastIndexName(const FProperty& Property)
	{
		return IsFixedArray(Property) ? Property.Name + "_STATIC_ARRAY_END" : Property.Name;
	}

	// Walks from the given class up through its supers; null, as for a class without a super,
	// answers false.
	bool ChainReplicates(const FClassDecl* Class)
	{
		for (; Class; Class = Class->Super)
		{
			if (HasReplicatedProperties(*Class)) return true;
		}
		return false;
	}
} // namespace

bool HasReplicatedProperties(const FClassDecl& Class)
{
	for (const FProperty& Property : Class.Properties)
	{
		if (IsReplicated(Property)) return true;
	}
	return false;
}

void AppendReplicationBody(const FClassDecl& Class, std::vector<std::string>& PublicLines, std::vector<std::string>& PrivateLines)
{
	if (!HasReplicatedProperties(Class)) return;
	// The indices follow the super's in declaration order; a fixed array takes one per element.
	std::string Enum =
		"enum class ENetFields_Private : int32 { NETFIELD_REP_START = int32(Super::ENetFields_Private::NETFIELD_REP_END) + 1";
	std::string Previous;
	for (const FProperty& Property : Class.Properties)
	{
		if (!IsReplicated(Property)) continue;
		const std::string First = FirstIndexName(Property);
		// Only the first enumerator gets a start value, the next ones count on from it. If the
		// super ends at 3, A followed by B[4] gives A = 4, B_STATIC_ARRAY = 5 and
		// B_STATIC_ARRAY_END = 8.
		Enum += ", " + First + (Previous.empty() ? " = NETFIELD_REP_START" : "");
		// The parentheses keep a dimension written as an expression, such as 1 << 2, whole within
		// the sum.
		if (IsFixedArray(Property)) Enum += ", " + LastIndexName(Property) + " = " + First + " + (" + Property.ArrayDimText + ") - 1";
		Previous = LastIndexName(Property);
	}
	// Previous is set by now, since the early return left only classes with a replicated property.
	Enum += ", NETFIELD_REP_END = " + Previous + " };";
	PublicLines.push_back(Enum);
	PublicLines.push_back("void ValidateGeneratedRepEnums(const TArray<FRepRecord>& ClassReps) const override;");

	// The first class of its chain to replicate keeps the push-model id for the chain.
	if (ChainReplicates(Class.Super)) return;
	PublicLines.push_back("uint64 GetNetPushId() const { return NetPushId_Private; }");
	PublicLines.push_back("uint64 GetNetPushIdDynamic() const override { return GetNetPushId(); }");
	PrivateLines.push_back("void SetNetPushIdDynamic(const uint64 NewNetPushId) override { NetPushId_Private = NewNetPushId; }");
	PrivateLines.push_back("uint64 NetPushId_Private = ~uint64(0);");
}

void WriteValidateGeneratedRepEnums(FCodeWriter& Out, const FClassDecl& Class)
{
	// The same condition as in AppendReplicationBody, so a definition is written exactly when the
	// declaration is.
	if (!HasReplicatedProperties(Class)) return;
	Out.Blank().Line("void ", Class.Name, "::ValidateGeneratedRepEnums(const TArray<FRepRecord>& ClassReps) const").Open();
	std::string Checks;
	for (const FProperty& Property : Class.Properties)
	{
		if (!IsReplicated(Property)) continue;
		const std::string Name = "Name_" + Property.Name;
		Out.Line("static const FName ", Name, "(TEXT(", FQuoted{Property.Name}, "));");
		const std::string First = "int32(ENetFields_Private::" + FirstIndexName(Property) + ")";
		Checks += "\n\t\t&& IsRepRecordOf(ClassReps, " + First + ", " + Name + ")";
		if (IsFixedArray(Property))
		{
			const std::string Last = "int32(ENetFields_Private::" + LastIndexName(Property) + ")";
			// An array's last element is checked too, with its distance from the first: 3 for four
			// elements.
			Checks += "\n\t\t&& IsRepRecordOf(ClassReps, " + Last + ", " + Name + ", " + Last + " - " + First + ")";
		}
	}
	Out.Line("const bool bIsValid = true", Checks, ";");
	Out.Line("checkf(bIsValid, \"UHT Generated Rep Indices do not match runtime populated Rep Indices for properties in %s\", ",
		FQuoted{Class.Name}, ");");
	Out.Close();
}

void WriteValidationCall(FCodeWriter& Out, const FFunction& Function, const std::string& Arguments)
{
	if (Function.ValidationName.empty()) return;
	Out.Line("if (!P_THIS->", Function.ValidationName, "(", Arguments, "))").Open();
	Out.Line("RPC_ValidateFailed(TEXT(", FQuoted{Function.ValidationName}, "));");
	Out.Line("return;").Close();
}
