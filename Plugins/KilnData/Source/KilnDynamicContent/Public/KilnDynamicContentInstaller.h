/*
 * Declares the run-time state of one installation, which Blueprints can read and write although
 * the members are private. Its properties are transient, so saving an installer keeps none of
 * them.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnDynamicContentInstaller.generated.h"

class UKilnDynamicContentInstallAction;

// The installation of one piece of dynamic content. It refers to its actions
// without owning them.
UCLASS(BlueprintType, Blueprintable)
class KILNDYNAMICCONTENT_API UKilnDynamicContentInstaller : public UObject
{
	GENERATED_BODY()

public:
	UKilnDynamicContentInstaller();

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	FString PluginFilename;

	// Without Instanced, duplicating an installer does not duplicate its actions. The UPROPERTY
	// still makes the references visible to the garbage collector.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UKilnDynamicContentInstallAction*> Actions;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	FString InstallationFolder;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	bool IsStaticalised;
};
