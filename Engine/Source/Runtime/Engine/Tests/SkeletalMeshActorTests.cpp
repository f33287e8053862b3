/*
 * Compares the reflected class of the skeletal mesh actor, its default object and a freshly made
 * actor, to show that the component is built for each actor and not shared. The class is looked up
 * by path once the Engine module is loaded, and the default object's component is then the one the
 * new actor's is compared with.
 */
#include "Animation/SkeletalMeshActor.h"
#include "Components/SkeletalMeshComponent.h"
#include "ModuleTest.h"
#include "TypeTestSupport.h"

using namespace ReflectionTest;

TEST(SkeletalMeshActor, EveryActorHoldsItsOwnPlainSkeletalMeshComponent)
{
	LoadModule("Engine");
	UClass* Class = Find<UClass>("/Script/Engine.SkeletalMeshActor");
	ASSERT_TRUE(Class);
	EXPECT_EQ(Class->GetSuperClass(), AActor::StaticClass());
	EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
	ExpectOwnProperties(
		Class, {{"SkeletalMeshComponent", "USkeletalMeshComponent*", (VisibleAnywhere & DeclaredPropertyFlags) | PrivateMember, "Mesh"}});
	// Both flags are needed: the first makes the reference read-only in the editor, the second
	// marks it as an instanced object.
	EXPECT_TRUE(FindProperty(Class, "SkeletalMeshComponent")->HasAllPropertyFlags(CPF_EditConst | CPF_InstancedReference))
		<< "shown, not replaced";

	const ASkeletalMeshActor* Default = static_cast<ASkeletalMeshActor*>(Class->GetDefaultObject());
	ASSERT_TRUE(Default->GetSkeletalMeshComponent());
	EXPECT_EQ(Default->GetSkeletalMeshComponent()->GetClass(), USkeletalMeshComponent::StaticClass());

	ASkeletalMeshActor* Placed = NewObject<ASkeletalMeshActor>(nullptr, Class);
	USkeletalMeshComponent* Mesh = Placed->GetSkeletalMeshComponent();
	ASSERT_TRUE(Mesh);
	EXPECT_NE(Mesh, Default->GetSkeletalMeshComponent());
	EXPECT_EQ(Mesh->GetOuter(), Placed);
	EXPECT_EQ(Mesh->GetClass(), USkeletalMeshComponent::StaticClass());
	// The object's name ends in 0, unlike the name of the property that refers to it.
	EXPECT_EQ(Mesh->GetFName(), FName("SkeletalMeshComponent0"));
}
