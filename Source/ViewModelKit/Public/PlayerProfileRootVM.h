#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "PlayerProfileRootVM.generated.h"

class UCurrencyVM;
class UPublicPlayerProfileVM;

// The player-profile screen: the profile and the currencies, filled at run time,
// and the request to leave the game.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UPlayerProfileRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnExitGameRequested);

	UPlayerProfileRootVM();

	UFUNCTION(BlueprintCallable)
	void OnExitGameRequested() const;

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UPublicPlayerProfileVM* _publicPlayerProfileVM;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UCurrencyVM*> _currencies;
};
