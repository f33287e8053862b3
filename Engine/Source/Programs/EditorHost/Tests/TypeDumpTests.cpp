/*
 * Checks looking up reflected types by path and dumping them as JSON. The fixture registers the
 * test types once, and its Dump helper finds a type and returns its dump as compact text. Small
 * types are compared whole, which also fixes the order of the keys. The large structure is
 * searched for fragments, where a Find result of -1 means the fragment is missing.
 */
#include "HostTestTypes.h"
#include "JsonWriter.h"
#include "TypeDump.h"
#include <gtest/gtest.h>

namespace
{
	class TypeDump : public testing::Test
	{
	protected:
		// The test framework calls this once before the first test of the suite, so the tests can
		// rely on the types being there.
		static void SetUpTestSuite() { RegisterHostTestTypes(); }

		static FString Dump(std::string_view Path)
		{
			UField* Type = FindTypeByPath(Path);
			// A fatal assertion can't be used in a function that returns a value. A failed lookup
			// is therefore recorded here, and the dump is skipped so that no null type is passed
			// on.
			EXPECT_TRUE(Type) << Path;
			FJsonWriter Writer(false);
			if (Type) WriteTypeDump(Writer, Type);
			return Writer.GetText();
		}
	};
}

TEST_F(TypeDump, FindsTypesByPathAndDelegatesByTheirTypeName)
{
	const struct
	{
		const char* Path;
		// The path of the object that was found, which can differ from the one asked for. Asking
		// for "HostTestObject.HostPinged" leads to "HostTestObject:HostPinged__DelegateSignature":
		// the suffix may be left out, and either separator is accepted before a class's delegate.
		// Null means the lookup must find nothing, as for HostPinged asked for directly under the
		// package, because the class owns it.
		const char* Found;
		const char* Kind;
	} Cases[] = {
		{"/Script/EditorHostTests.HostValues", "/Script/EditorHostTests.HostValues", "struct"},
		{"/Script/EditorHostTests.EHostColor", "/Script/EditorHostTests.EHostColor", "enum"},
		{"/Script/EditorHostTests.HostTestObject", "/Script/EditorHostTests.HostTestObject", "class"},
		{"/Script/EditorHostTests.HostTestInterface", "/Script/EditorHostTests.HostTestInterface", "interface"},
		{"/Script/EditorHostTests.HostChanged__DelegateSignature", "/Script/EditorHostTests.HostChanged__DelegateSignature", "delegate"},
		{"/Script/EditorHostTests.HostChanged", "/Script/EditorHostTests.HostChanged__DelegateSignature", "delegate"},
		{"/Script/EditorHostTests.HostTestObject.HostPinged", "/Script/EditorHostTests.HostTestObject:HostPinged__DelegateSignature",
			"delegate"},
		{"/Script/EditorHostTests.HostTestObject:HostPinged", "/Script/EditorHostTests.HostTestObject:HostPinged__DelegateSignature",
			"delegate"},
		{"/Script/EditorHostTests.HostTestObject.HostPinged__DelegateSignature",
			"/Script/EditorHostTests.HostTestObject:HostPinged__DelegateSignature", "delegate"},
		// Objects that are not types, and paths that lead nowhere.
		{"/Script/EditorHostTests", nullptr, nullptr},
		{"/Script/EditorHostTests.HostTestObject.Compute", nullptr, nullptr},
		{"/Script/EditorHostTests.Default__HostTestObject", nullptr, nullptr},
		{"/Script/EditorHostTests.HostPinged", nullptr, nullptr},
		{"/Script/EditorHostTests.Missing", nullptr, nullptr},
		{"/Script/Missing.HostValues", nullptr, nullptr},
		{"HostValues", nullptr, nullptr},
		{"", nullptr, nullptr},
	};
	for (const auto& Case : Cases)
	{
		const UField* Type = FindTypeByPath(Case.Path);
		if (!Case.Found)
		{
			EXPECT_FALSE(Type) << Case.Path;
			continue;
		}
		// Fatal, unlike the other checks, because the next line dereferences the pointer.
		ASSERT_TRUE(Type) << Case.Path;
		EXPECT_EQ(Type->GetPathName(), Case.Found);
		EXPECT_STREQ(GetTypeKind(Type), Case.Kind) << Case.Path;
	}
}

TEST_F(TypeDump, DumpsAnEnumerationWithEveryEntry)
{
	// Keys that don't apply to an enumeration still appear, as null or empty, so a reader meets
	// the same set of keys for each kind. EHostColor_MAX is an entry as well, one above the
	// highest value: Green is 4, so it is 5.
	EXPECT_EQ(Dump("/Script/EditorHostTests.EHostColor"),
		R"({"path":"/Script/EditorHostTests.EHostColor","kind":"enum","super":null,"flags":[],"config":null,"within":null,"metadata":{},)"
		R"("interfaces":[],"properties":[],"functions":[],"replicated":[],"field_notify":[],"enumerators":[)"
		R"({"name":"Red","value":0,"metadata":{}},{"name":"Green","value":4,"metadata":{"DisplayName":"Verdant"}},)"
		R"({"name":"EHostColor_MAX","value":5,"metadata":{}}],"subobjects":[]})");
}

TEST_F(TypeDump, DumpsAClassWithItsOwnPropertiesAndFunctions)
{
	// The offsets are filled in from the compiled class, because they depend on the size of
	// UObject. The "text" delimiter is needed where the expected string contains a parenthesis
	// followed by a quote, which would end a plain raw string early. Each default appears twice:
	// as a JSON value and as text in the engine's own form.
	const FString Expected = FString::Printf(
		R"({"path":"/Script/EditorHostTests.HostTestObject","kind":"class","super":"/Script/CoreUObject.Object",)"
		R"("flags":["Native","Constructed"],"config":"Game","within":"/Script/CoreUObject.Object","metadata":{"BlueprintType":"true"},)"
		R"("interfaces":["/Script/EditorHostTests.HostTestInterface"],)"
		R"("properties":[{"name":"Count","type":"int32","flags":["Edit"],"offset":%d,"array_dim":1,"metadata":{},"default":3,"default_text":"3"},)"
		R"({"name":"Inner","type":"FHostInner","flags":[],"offset":%d,"array_dim":1,"metadata":{},"default":{"A":1,"Label":"x"},)"
		R"text("default_text":"(A=1,Label=\"x\")"}],)text"
		R"("functions":[{"name":"Compute","flags":["Public","BlueprintCallable","Const"],"params":[{"name":"A","type":"int32","flags":["Parm"]}],)"
		R"("return":{"type":"int32","flags":["Parm","OutParm","ReturnParm"]}}],)"
		R"("replicated":[],"field_notify":[],"enumerators":[],"subobjects":[]})",
		int(STRUCT_OFFSET(UHostTestObject, Count)), int(STRUCT_OFFSET(UHostTestObject, Inner)));
	EXPECT_EQ(Dump("/Script/EditorHostTests.HostTestObject"), Expected);
}

TEST_F(TypeDump, DumpsADelegateSignatureWithItsParametersAsProperties)
{
	// Parameters are listed under "properties" and leave "functions" empty. Their defaults are
	// null, as a signature has no instance to read them from. The offsets can be literal here: the
	// int32 takes bytes 0 to 3, and the string after it is aligned to 8.
	EXPECT_EQ(Dump("/Script/EditorHostTests.HostChanged"),
		R"({"path":"/Script/EditorHostTests.HostChanged__DelegateSignature","kind":"delegate","super":null,)"
		R"("flags":["MulticastDelegate","Public","Delegate"],"config":null,"within":null,"metadata":{},"interfaces":[],)"
		R"("properties":[{"name":"Value","type":"int32","flags":["Parm"],"offset":0,"array_dim":1,"metadata":{},"default":null,"default_text":null},)"
		R"({"name":"Why","type":"FString","flags":["ConstParm","Parm","ReferenceParm"],"offset":8,"array_dim":1,"metadata":{},"default":null,"default_text":null}],)"
		R"("functions":[],"replicated":[],"field_notify":[],"enumerators":[],"subobjects":[]})");
}

TEST_F(TypeDump, DumpsAStructureWithDefaultsFromAFreshValue)
{
	// Only Extra may follow the opening of "properties", so A and Label from the super would break
	// the match if they were listed. Their values do appear when a whole FHostDerived is exported
	// as a member's value.
	const FString Derived = Dump("/Script/EditorHostTests.HostDerived");
	EXPECT_NE(Derived.Find(R"("kind":"struct","super":"/Script/EditorHostTests.HostInner")"), -1) << *Derived;
	// Inherited members belong to the super's dump.
	EXPECT_NE(Derived.Find(FString::Printf(R"("properties":[{"name":"Extra","type":"float","flags":[],"offset":%d,"array_dim":1,)"
										   R"("metadata":{},"default":2.5,"default_text":"2.5"}],)",
				  int(STRUCT_OFFSET(FHostDerived, Extra)))
							   .View()),
		-1)
		<< *Derived;

	const FString Values = Dump("/Script/EditorHostTests.HostValues");
	// The quotes in the tooltip must be escaped in the dump. The closing brace in the fragment
	// ties this metadata and the default 0.1 to the same property.
	EXPECT_NE(Values.Find(R"("metadata":{"ClampMin":"0","Tooltip":"A \"quoted\" ratio"},"default":0.1,"default_text":"0.1"})"), -1)
		<< *Values;
	// Split in two around the offset, whose number is left unchecked. The second fragment is still
	// tied to Fixed by its default [7,8,9], and shows that a fixed array is one property with
	// array_dim 3.
	EXPECT_NE(Values.Find(R"("name":"Fixed","type":"int32","flags":[],"offset":)"), -1) << *Values;
	EXPECT_NE(Values.Find(R"text("array_dim":3,"metadata":{},"default":[7,8,9],"default_text":"(7,8,9)"})text"), -1) << *Values;
}

TEST_F(TypeDump, DumpsTheElementsOfAContainerWithTheirOwnTypeAndFlags)
{
	const FString Values = Dump("/Script/EditorHostTests.HostValues");
	// Each fragment runs from the property's name up to "offset", so nothing extra can slip in
	// between. A map describes its key and value separately, while the other containers have one
	// "element". For Counts the map's own flags are empty but its key and value carry "Edit", so
	// the flags must be read from the inner properties.
	for (const char* Expected : {
			 R"("name":"Numbers","type":"TArray<int32>","flags":[],"element":{"type":"int32","flags":[]},"offset":)",
			 R"("name":"Names","type":"TSet<FName>","flags":[],"element":{"type":"FName","flags":[]},"offset":)",
			 R"("name":"Counts","type":"TMap<FString, int32>","flags":[],"key":{"type":"FString","flags":["Edit"]},)"
			 R"("value":{"type":"int32","flags":["Edit"]},"offset":)",
			 R"("name":"Present","type":"TOptional<int32>","flags":[],"element":{"type":"int32","flags":[]},"offset":)",
		 })
	{
		EXPECT_NE(Values.Find(Expected), -1) << Expected << "\n" << *Values;
	}
}
