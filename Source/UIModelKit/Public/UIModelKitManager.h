#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "UObject/SoftObjectPtr.h"
#include "UIModelKitManager.generated.h"

class UDataRegistry;
class UDataTable;
class UUIModelBase;

// Keeps the UI models of one game instance, the persistent ones and those of the
// current screen; the engine makes one with every game instance.
UCLASS(Blueprintable)
class UIMODELKIT_API UUIModelKitManager : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UUIModelKitManager();

	UFUNCTION(BlueprintCallable)
	void InitializeUIModelKit(const TSoftObjectPtr<UDataTable> uiModelDB);

	UFUNCTION(BlueprintCallable)
	void InitializeUIModelKitFromDataRegistry(const TSoftObjectPtr<UDataRegistry> uiModelDR);

private:
	UFUNCTION(BlueprintCallable)
	void OnViewportCreated();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UUIModelBase*> _persistentUIModelKit;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UUIModelBase*> _transientUIModelKit;
};
