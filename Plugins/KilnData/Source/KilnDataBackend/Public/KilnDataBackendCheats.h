/*
 * Exposes eight functions both as console commands and as Blueprint calls, next to private state
 * for cheat bits and version overrides. A typed line can reach them once the extension is
 * registered with a cheat manager.
 */
#pragma once

#include "CoreMinimal.h"
#include "EKilnDataBackendCheatFlags.h"
#include "GameFramework/CheatManagerExtension.h"
#include "KilnDataBackendCheatsTickFunction.h"
#include "KilnDataBackendCheats.generated.h"

// Debugging console commands of the data back end, added to a player's cheat manager.
UCLASS(BlueprintType, Blueprintable)
class KILNDATABACKEND_API UKilnDataBackendCheats : public UCheatManagerExtension
{
	GENERATED_BODY()

public:
	UKilnDataBackendCheats();

	UFUNCTION(Exec, BlueprintCallable)
	void KILNDATA_AddCheatFlag(EKilnDataBackendCheatFlags Flag);

	UFUNCTION(Exec, BlueprintCallable)
	void KILNDATA_ApplyDataPatch();

	UFUNCTION(Exec, BlueprintCallable)
	void KILNDATA_ClearLocalData();

	UFUNCTION(Exec, BlueprintCallable)
	void KILNDATA_RemoveAllCheatFlags();

	UFUNCTION(Exec, BlueprintCallable)
	void KILNDATA_RemoveCheatFlag(EKilnDataBackendCheatFlags Flag);

	UFUNCTION(Exec, BlueprintCallable)
	void KILNDATA_ResetDataPatch();

	UFUNCTION(Exec, BlueprintCallable)
	void KILNDATA_SetClientVersionOverride(const FString& ClientVersion);

	UFUNCTION(Exec, BlueprintCallable)
	void KILNDATA_SetDataVersionOverride(const FString& DataVersion);

private:
	// Transient keeps the tick and its pointer out of saved data. AllowPrivateAccess is what
	// permits Blueprint access to a private field.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	FKilnDataBackendCheatsTickFunction SystemTick;

	// Blueprints have no uint32 type, so this field is editable without being exposed to them.
	UPROPERTY(EditAnywhere)
	TOptional<uint32> ClientVersionOverride;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "TRUE"))
	TOptional<FString> DataVersionOverride;

	// An int32 has room for several bits at once: 1 + 4 = 5 combines ClearLocalData and
	// RandomlyTamperFiles.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "TRUE"))
	int32 CheatFlags;
};
