/*
 * Common data of a player, plus two indexes of the view models attached to that player. One index
 * is keyed by class path and the other by player id; each entry holds a container with a list. The
 * static helpers search a class-keyed map that the caller passes in.
 */
#pragma once

#include "CoreMinimal.h"
#include "EPlayerRole.h"
#include "HudPlayerSubVMsContainer.h"
#include "UObject/SoftObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "ViewModelBase.h"
#include "HudPlayerBaseVM.generated.h"

class UHudPlayerBaseSubVM;

// One player of the in-match display, with the sub view models that hang under
// it, found by class or by player. Only its survivor and killer kinds exist.
UCLASS(Abstract, BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudPlayerBaseVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudPlayerBaseVM();

	// Static, so it reads the given map and not a member. The result has the base type: cast it
	// before use and allow for null when nothing matches.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	static UHudPlayerBaseSubVM* FindFirstSubVMOfType(
		const TMap<FSoftClassPath, FHudPlayerSubVMsContainer>& subVMs, TSubclassOf<UHudPlayerBaseSubVM> classType);

	// Use this one when several attached view models may share the type.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	static TArray<UHudPlayerBaseSubVM*> FindSubVMsOfType(
		const TMap<FSoftClassPath, FHudPlayerSubVMsContainer>& subVMs, TSubclassOf<UHudPlayerBaseSubVM> classType);

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _id;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EPlayerRole _role;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isBot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isSpectable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FSoftClassPath, FHudPlayerSubVMsContainer> _subVMs;

	// Its string keys do not fit the two search helpers, which take class paths. Transient keeps
	// it out of saved data, so it has to be filled at run time.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FString, FHudPlayerSubVMsContainer> _subVMsFromPlayerId;
};
