/*
 * Checks the KiUtil module from outside, through Unreal's reflection data and its exported
 * symbols. The first tests compare the registered class, structs, defaults and function signatures
 * with literal expectations. A later one calls both functions by name through parameter records
 * and checks that the objects passed in keep their values. The last compares exported signatures,
 * so a changed declaration can fail here even when behaviour stays the same.
 */
#include "KiMaterialScalar.h"
#include "KiMaterialTexture.h"
#include "KiMaterialVector.h"
#include "ModuleTest.h"

using namespace ReflectionTest;

// Helper() finds the class by its reflected name, which drops the C++ prefix:
// UKiMaterialEditorHelper is looked up as KiMaterialEditorHelper.
class KiUtilTest : public TModuleTest<"KiUtil">
{
protected:
	static UClass* Helper() { return Types().Class("KiMaterialEditorHelper"); }
};

TEST_F(KiUtilTest, RegistersTheHelperAndThreeNamedParameterValues)
{
	ExpectGameModule("KiUtil", {.Classes = 1, .Structures = 3});
	ExpectExportedBlueprintClass(Helper(), "/Script/Engine.BlueprintFunctionLibrary");
	// ChildProperties heads the list of properties declared by the class itself, so null means
	// that the helper adds no reflected state.
	EXPECT_EQ(Helper()->ChildProperties, nullptr);

	// One row per value struct. The Name member is the same in all three, so only the second
	// member and its C++ type vary.
	struct FValueCase
	{
		const char* Struct;
		const char* Member;
		const char* CppType;
	};
	for (const FValueCase& Case : {FValueCase{"KiMaterialScalar", "Scalar", "float"},
			 FValueCase{"KiMaterialVector", "Vector", "FLinearColor"}, FValueCase{"KiMaterialTexture", "Texture", "UTexture*"}})
	{
		ExpectBlueprintStruct(Types().Struct(Case.Struct));
		ExpectOwnProperties(Types().Struct(Case.Struct),
			{
				{"Name", "FName", EditAnywhereBlueprintReadWrite | PublicMember, Case.Struct},
				{Case.Member, Case.CppType, EditAnywhereBlueprintReadWrite | PublicMember, Case.Struct},
			});
	}
}

TEST_F(KiUtilTest, NewValuesAreZeroedEvenTheColoursAlpha)
{
	// An FName that was never set prints as None, which is why no struct's constructor has to
	// initialise Name.
	ExpectDefaults(Types().Struct("KiMaterialScalar"), {{"Name", R"("None")"}, {"Scalar", "0.0"}});
	// Transparent, not opaque black.
	ExpectDefaults(Types().Struct("KiMaterialVector"), {{"Name", R"("None")"}, {"Vector", R"({"R":0.0,"G":0.0,"B":0.0,"A":0.0})"}});
	ExpectDefaults(Types().Struct("KiMaterialTexture"), {{"Name", R"("None")"}, {"Texture", "null"}});
}

TEST_F(KiUtilTest, FunctionsTakeListsByValueAndTheSourceNameByConstReference)
{
	ExpectFunction(Helper(),
		{"EditMaterialConstant", BlueprintCallable | FUNC_Static | FUNC_Public,
			{{"InMaterialInstance", "UMaterialInstanceConstant*", InParam}, {"InScalars", "TArray<FKiMaterialScalar>", InParam},
				{"InVectors", "TArray<FKiMaterialVector>", InParam}, {"InTextures", "TArray<FKiMaterialTexture>", InParam}}});
	ExpectFunction(Helper(),
		{"ReloadTexture", BlueprintCallable | FUNC_Static | FUNC_Public,
			{{"InTexture", "UTexture*", InParam}, {"InSourceName", "FString", InParam}, {"ReturnValue", "UTexture*", ReturnParam}}});
	// The parameter list above gives the type as plain FString; the const of the reference
	// survives only as NativeConst metadata, so it is checked separately.
	EXPECT_TRUE(Helper()->FindFunctionByName("ReloadTexture")->FindPropertyByName("InSourceName")->HasMetaData("NativeConst"));
	// TArray equality compares length and order as well as content, so a third Blueprint function
	// would fail here.
	EXPECT_EQ(FunctionNames(Helper()), (TArray<FString>{"EditMaterialConstant", "ReloadTexture"}));
}

TEST_F(KiUtilTest, ReloadReturnsNoTextureAndEditsChangeNothing)
{
	UObject* Defaults = Helper()->GetDefaultObject();
	UObject* Texture = NewObject<UObject>(nullptr, Types("Engine").Class("Texture2D"));
	// The cast gives both list elements the type UObject*, without which the initializer list
	// could not be deduced.
	for (UObject* Input : {static_cast<UObject*>(nullptr), Texture})
	{
		for (const TCHAR* Source : {TEXT(""), TEXT("/Game/Textures/T_Rust.png")})
		{
			// The lambda captures the loop variables by reference, so it must not be kept beyond
			// this iteration.
			ExpectPlaceholderResult(Defaults, "ReloadTexture", [&](FParameterRecord& Call) {
				Call.Param<UObject*>("InTexture") = Input;
				Call.Param<FString>("InSourceName") = Source;
			});
		}
	}

	// A null instance, empty lists or a parameter the material lacks: the material and the helper stay
	// as they were, and nothing is made inside the material.
	UObject* Material = NewObject<UObject>(nullptr, Types("Engine").Class("MaterialInstanceConstant"));
	// Copies the values out as strings, so a later snapshot can be compared with Before even
	// though both describe the same two live objects.
	const auto State = [Material, Defaults] { return std::vector<std::vector<std::string>>{AllValues(Material), AllValues(Defaults)}; };
	const std::vector<std::vector<std::string>> Before = State();
	for (UObject* Instance : {static_cast<UObject*>(nullptr), Material})
	{
		for (const bool bNamed : {false, true})
		{
			// A fresh record for each call keeps the element added in a named case out of the next
			// call's lists.
			FParameterRecord Edit(Helper()->FindFunctionByName("EditMaterialConstant"));
			Edit.Param<UObject*>("InMaterialInstance") = Instance;
			if (bNamed)
			{
				FArrayProperty* Scalars = CastField<FArrayProperty>(Edit.GetFunction()->FindPropertyByName("InScalars"));
				// The record holds raw parameter memory, so the array is grown through its
				// reflected property: AddValue returns the new element's index and GetRawPtr turns
				// that into an address.
				FScriptArrayHelper Added(Scalars, &Edit.Param<TArray<FKiMaterialScalar>>("InScalars"));
				reinterpret_cast<FKiMaterialScalar*>(Added.GetRawPtr(Added.AddValue()))->Name = FName("NoSuchParameter");
			}
			Edit.CallOnDefaultObject();
			EXPECT_EQ(State(), Before) << (Instance ? "a material" : "no material")
									   << (bNamed ? ", a parameter it lacks" : ", empty lists");
		}
	}
	// State() reads Material on each pass, so both objects are released only after the last
	// comparison.
	Texture->ConditionalBeginDestroy();
	Material->ConditionalBeginDestroy();
}

TEST_F(KiUtilTest, ExportsTheHelperAndTheValues)
{
	// Signatures are written in demangled form, with const after the type it qualifies: const
	// FString& appears as FString const&.
	ExpectExports("KiUtil",
		{
			"UKiMaterialEditorHelper::UKiMaterialEditorHelper()",
			"UKiMaterialEditorHelper::ReloadTexture(UTexture*, FString const&)",
			"FKiMaterialScalar::FKiMaterialScalar()",
			"FKiMaterialVector::FKiMaterialVector()",
			"FKiMaterialTexture::FKiMaterialTexture()",
			"FKiMaterialTexture::StaticStruct()",
		});
}
