// What specifiers imply beyond their own flags, on the model after derivation.

#include "Derivation.h"
#include "ModuleLoader.h"
#include "Resolver.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{
	struct FDerivedModule
	{
		FModuleModel Model;
		FDiagnostics Diagnostics;
	};

	// The model of a module of one header, resolved and derived without errors.
	std::unique_ptr<FDerivedModule> DeriveHeader(const FTempDir& Temp, const std::string& Header)
	{
		FManifest Manifest;
		Manifest.Module = "M";
		Manifest.Headers.push_back(Temp.Write("M/Public/M.h", Header));
		auto Derived = std::make_unique<FDerivedModule>();
		// The order matters: each step works on what the one before left in Derived->Model. All
		// three report to the same Diagnostics, so the one check below covers them.
		LoadModuleModel(Manifest, Derived->Model, Derived->Diagnostics);
		ResolveModel(Derived->Model, Derived->Diagnostics);
		DeriveModel(Derived->Model, Derived->Diagnostics);
		// Not fatal: after an error the model is still returned, and the calling test goes on to
		// read it.
		EXPECT_FALSE(Derived->Diagnostics.HasErrors());
		return Derived;
	}

	// Index counts the header's types from 0, in the order the tests declare them; at() throws
	// past the end. The reference is valid as long as Derived lives.
	const FTypeDecl& TypeAt(const FDerivedModule& Derived, size_t Index)
	{
		return *Derived.Model.Headers.at(0)->Types.at(Index);
	}

	TEST(DerivationTest, AGetterMakesAPropertyReadOnlyUnlessASetterIsNamed)
	{
		FTempDir Temp;
		const auto Derived = DeriveHeader(Temp, R"(
UCLASS()
class UHolder : public UObject
{
	GENERATED_BODY()
	UPROPERTY(BlueprintGetter=GetRead)
	int32 Read;
	UPROPERTY(BlueprintGetter=GetWritten, BlueprintSetter=SetWritten)
	int32 Written;
};)");
		// The cast is unchecked, so index 0 must be the UCLASS.
		const FClassDecl& Holder = static_cast<const FClassDecl&>(TypeAt(*Derived, 0));
		EXPECT_TRUE(Holder.Properties.at(0).Flags.Has(EPropertyFlag::BlueprintReadOnly));
		EXPECT_FALSE(Holder.Properties.at(1).Flags.Has(EPropertyFlag::BlueprintReadOnly));
	}

	TEST(DerivationTest, AnInstancedPropertyGivesItsStructureInstancedReferences)
	{
		FTempDir Temp;
		const auto Derived = DeriveHeader(Temp, R"(
USTRUCT()
struct FOwner
{
	GENERATED_BODY()
	UPROPERTY(Instanced)
	UObject* Owned;
};
USTRUCT()
struct FReferrer
{
	GENERATED_BODY()
	UPROPERTY()
	UObject* Referenced;
};)");
		EXPECT_TRUE(static_cast<const FStructDecl&>(TypeAt(*Derived, 0)).Flags.Has(EStructFlag::HasInstancedReference));
		// The same pointer type without Instanced must leave the flag unset, so the flag comes
		// from the specifier and not from holding an object.
		EXPECT_FALSE(static_cast<const FStructDecl&>(TypeAt(*Derived, 1)).Flags.Has(EStructFlag::HasInstancedReference));
	}
} // namespace
