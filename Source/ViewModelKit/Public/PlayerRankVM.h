/*
 * Describes one rank as a name, a side flag, an index and two pip counts in independent notifying
 * fields; the public profile holds two of these objects, one for each side.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "PlayerRankVM.generated.h"

// One rank of a player, the survivor's or the killer's, with its pips.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UPlayerRankVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UPlayerRankVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _rankName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isKiller;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _rankIndex;

	// Both pip counts are plain integers with no link between them, so a writer moving to another
	// rank sets the two together.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _rankPipsCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _activePipsCount;
};
