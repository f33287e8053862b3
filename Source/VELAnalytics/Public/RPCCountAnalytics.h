/*
 * Reports how often remote procedure calls were made during a match, in two forms: lists that can
 * grow at run time, and one fixed counter for each of many known calls. The totals are wider than
 * the single counters so that they can hold large sums. Nothing in the struct counts or adds, so
 * whoever fills it has to keep lists, counters and totals consistent. A newly tracked call can go
 * into a list without changing this type, while a fixed counter needs a new property.
 */
#pragma once

#include "CoreMinimal.h"
#include "BaseRPCAnalytics.h"
#include "NamedRPCCount.h"
#include "RPCCountAnalytics.generated.h"

// Counts the remote procedure calls of one sender in a match.
USTRUCT(BlueprintType)
struct FRPCCountAnalytics : public FBaseRPCAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	float MatchDuration;

	// Text, so the record does not depend on an enum, but grouping by it requires consistent
	// spelling.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	FString GameState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	bool IsGameThreadOnly;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 MinStackDepth;

	// A list of named counts, held by value, which needs the full header of the element type.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	TArray<FNamedRPCCount> AllNamedCounts;

	// An int64 because a sum can outgrow the int32 counters: two counts of 2,000,000,000 give
	// 4,000,000,000, above the int32 limit of 2,147,483,647.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int64 TotalCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	TArray<FString> UnlistedNames;

	// A number of its own, not the length of UnlistedNames: two names called 10 and 5 times make 2
	// entries but 15 calls.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int64 UnlistedCount;

	// From here on, a member's name is the call's name followed by _Count. Keep the call's exact
	// spelling, underscores included, so that the counter can be traced back to it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_CallConsoleCmdOnServer_Count;

	// The Client prefix marks the opposite direction to the Server calls around it: by Unreal
	// convention such a call runs on the owning client.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Client_CallConsoleCmdOnClient_Count;

	// In Unreal, a client's player controller sends this to confirm the pawn it now possesses, so
	// several possessions in a match can raise the count.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 ServerAcknowledgePossession_Count;

	// The unreliable form of the possession check; the reliable form has the next counter, so the
	// two must not be merged if delivery matters.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 ServerCheckClientPossession_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 ServerCheckClientPossessionReliable_Count;

	// One packed call can carry a new move together with a pending and an old one, so this counts
	// calls, not character moves.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 ServerMovePacked_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 ServerMoveOut_Count;

	// Sent by a client's player controller once it has loaded a world, for instance after seamless
	// travel.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 ServerNotifyLoadedWorld_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 ServerSetSpectatorLocation_Count;

	// The engine uses this call to tell the server that the client is ready for the shorter
	// connection timeout.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 ServerShortTimeout_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 ServerUpdateCamera_Count;

	// One call reports one streaming level. Compare it with the next counter, where a single call
	// covers several: five levels sent singly add 5 here, sent together they add 1 there.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 ServerUpdateLevelVisibility_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 ServerUpdateMultipleLevelsVisibility_Count;

	// The client asks the server to confirm the current view target, so this is a check and not a
	// change of camera.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 ServerVerifyViewTarget_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_ActivatePerk_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_Broadcast_ConfirmChargedCompleted_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_ClearTargets_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_ClientPassedFence_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_EACMessageFromClient_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_HitTarget_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_LoadoutSpawned_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_NotifyStunHasBeenProcessed_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_OnSkillCheckResponse_Count;

	// Distinct from Server_SetPlayerReady and Server_SetIsReadyToPlay further down; the names are
	// close, so take care to raise the right counter.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_PlayerReady_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_RenderingFeaturesCompleted_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_ReplicateControlRotation_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_RequestEndGame_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_RequestServerTime_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_RequestStateChange_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SendAttackInput_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SendInteractionInput_Count;

	// The fast variant is counted apart from Server_SendInteractionInput, so all interaction input
	// is the sum of both.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SendFastInteractionInput_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SendSecondaryActionPressed_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetCharacterData_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetConsecutiveMatchStreak_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetCustomizationMeshes_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetEquippedPerks_Count;

	// Add-ons have their own counter, Server_SetEquipmentAddons_Count, much further down.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetEquipment_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetInteractionToSwapTo_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetIntroCompleted_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetIsReadyToPlay_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetPlayerLoadout_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetPlayerReady_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetPreloadCompleted_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetReadyToTravel_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetSpectatorMode_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SendItemUseInput_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SendMessage_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetRunInput_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetStateStack_Count;

	// A separate call from Server_SetStateStack. With 7 plain calls and 3 carrying transition
	// data, the state stack was sent 10 times.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetStateStack_WithTransitionData_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_StoreAttack_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_UpdateDiscernedCharacters_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_UpdateReplicatedPips_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_UpdateScreenAspectRatio_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SendClientAuthentication_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetEquipmentAddons_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_NotifyOnRep_Count;

	// Not the same as Server_RequestServerTime, which has its own counter above.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_MovementTimeSync_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetMapSpecificComponentReady_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_InitiateSecretRewardProcess_Count;

	// Readiness of mutator components is counted apart from that of map-specific components above.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_SetMutatorComponentReady_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_NotifyHasMoved_Count;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RPCCountAnalytics")
	int32 Server_LeaveGame_Count;
};
