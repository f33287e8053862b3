/*
 * Exposes two flags and a state enum as notifying fields, plus a const query that widgets can bind
 * to.
 */
#pragma once

#include "CoreMinimal.h"
#include "ETomesState.h"
#include "ViewModelBase.h"
#include "TomesRootVM.generated.h"

// The tomes screen; a new one reports an unread journal and a claimable node.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UTomesRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UTomesRootVM();

	// Has no stored value of its own, so bindings refresh when its field id is broadcast by the
	// code that changes what the result depends on.
	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	bool GetTomesNewState() const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _hasUnreadJournal;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _hasClaimableActiveNode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	ETomesState _tomesState;
};
