#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Templates/SubclassOf.h"
#include "MMRScoreComponent.generated.h"

class UMMRScoreCategory;

// Scores a player's match for skill rating by the categories it names.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class VELMMRSCORE_API UMMRScoreComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UMMRScoreComponent();

private:
	UFUNCTION(BlueprintCallable)
	void Authority_OnLevelReadyToPlay();

	// Sends the server's scoring log to the owning client, for debugging.
	UFUNCTION(BlueprintCallable, Client, Reliable)
	void Client_DebugSendLogs(const FString& mmrScoreLogs) const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMRScoreComponent", meta = (AllowPrivateAccess = "TRUE"))
	TArray<TSubclassOf<UMMRScoreCategory>> _mmrScoreCategoriesClasses;

	// The categories made for this match from the classes above.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "MMRScoreComponent", meta = (AllowPrivateAccess = "TRUE"))
	TArray<UMMRScoreCategory*> _mmrScoreCategories;
};
