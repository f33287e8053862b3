/*
 * Writes a class's field notification descriptor in two halves that must match: the lines declared
 * inside the class body, and the definitions of what those lines declare. Both halves ask
 * FieldNotifyFields for the same list and FieldNotifyDescriptorSuper for the same base, so names,
 * array size and inheritance agree. In the generated code, a class hands out its descriptor
 * through a virtual getter, and the descriptor walks its own fields and then its super's.
 */
#include "GeneratedFieldNotify.h"

#include "CodeNames.h"
#include "FieldNotify.h"

namespace
{
	constexpr const char* FieldIdType = "::UE::FieldNotification::FFieldId";
	constexpr const char* ForEachFieldParameters =
		"(const UClass* Class, TFunctionRef<bool(::UE::FieldNotification::FFieldId)> Callback) const";

	std::string DescriptorBase(const FClassDecl& Class)
	{
		const FClassDecl* Super = FieldNotifyDescriptorSuper(Class);
		return Super ? Super->Name + "::FFieldNotificationClassDescriptor" : "::UE::FieldNotification::IClassDescriptor";
	}
} // namespace

std::vector<std::string> FieldNotifyBodyLines(const std::string& Api, const FClassDecl& Class)
{
	const std::vector<std::string> Fields = FieldNotifyFields(Class);
	std::vector<std::string> Lines = {"struct FFieldNotificationClassDescriptor : public " + DescriptorBase(Class), "{"};
	for (const std::string& Field : Fields) Lines.push_back("\t" + Api + " static const " + FieldIdType + " " + Field + ";");
	Lines.push_back("\t" + Api + " void ForEachField" + ForEachFieldParameters + " override;");
	Lines.push_back("private:");
	if (!Fields.empty())
	{
		// C++ has no arrays of length zero, so a class without fields of its own gets no
		// AllFields. The array's definition and the loop over it are left out under the same
		// condition.
		Lines.push_back("\t" + Api + " static const " + FieldIdType + "* const AllFields[" + std::to_string(Fields.size()) + "];");
	}
	Lines.push_back("\tstatic const FFieldNotificationClassDescriptor& GetDescriptor();");
	// GetDescriptor is private, and the class's own getter, defined outside the descriptor, has to
	// call it.
	Lines.push_back("\tfriend ThisClass;");
	Lines.push_back("};");
	Lines.push_back("const ::UE::FieldNotification::IClassDescriptor& GetFieldNotificationDescriptor() const override;");
	return Lines;
}

void WriteFieldNotifyDefinitions(FCodeWriter& Body, const FClassDecl& Class)
{
	const std::vector<std::string> Fields = FieldNotifyFields(Class);
	const std::string Descriptor = Class.Name + "::FFieldNotificationClassDescriptor";
	// The index of the first own field. With a base of 3 and two own fields, they are numbered 3
	// and 4 in list order.
	const int32_t BaseIndex = FieldNotifyBaseIndex(Class);

	Body.Blank();
	for (size_t Position = 0; Position < Fields.size(); ++Position)
	{
		Body.Line("const ", FieldIdType, " ", Descriptor, "::", Fields[Position], "(FName(TEXT(", FQuoted{Fields[Position]}, ")), ",
			std::to_string(BaseIndex + int32_t(Position)), ");");
	}
	if (!Fields.empty())
	{
		// The array holds addresses, so the callback receives the declared constants themselves
		// and not copies.
		std::string Pointers;
		for (const std::string& Field : Fields) Pointers += (Pointers.empty() ? "&" : ", &") + Field;
		Body.Line("const ", FieldIdType, "* const ", Descriptor, "::AllFields[", std::to_string(Fields.size()), "] = {", Pointers, "};");
	}

	// Own fields first, then the super's walk, unless the callback said stop.
	Body.Blank().Line("void ", Descriptor, "::ForEachField", ForEachFieldParameters).Open();
	if (!Fields.empty())
	{
		Body.Line("for (const ", FieldIdType, "* Field : AllFields)").Open();
		Body.Line("if (!Callback(*Field)) return;").Close();
	}
	if (const FClassDecl* Super = FieldNotifyDescriptorSuper(Class))
	{
		// The qualified name makes this a direct call. An unqualified one would dispatch
		// virtually, back to the override being written, and recurse without end.
		Body.Line(Super->Name, "::FFieldNotificationClassDescriptor::ForEachField(Class, Callback);");
	}
	Body.Close();

	Body.Blank().Line("const ", Descriptor, "& ", Descriptor, "::GetDescriptor()").Open();
	// A function-local static is built at the first call, so code that runs during another unit's
	// static initialisation still gets a constructed descriptor.
	Body.Line("static const FFieldNotificationClassDescriptor Instance{};");
	Body.Line("return Instance;").Close();

	Body.Blank().Line("const ::UE::FieldNotification::IClassDescriptor& ", Class.Name, "::GetFieldNotificationDescriptor() const").Open();
	Body.Line("return FFieldNotificationClassDescriptor::GetDescriptor();").Close();
}
