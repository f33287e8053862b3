#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "LobbyPlayerTagProjectionVM.generated.h"

// Where one lobby tag sits on the screen; a new one is at full scale in no slot.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API ULobbyPlayerTagProjectionVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	ULobbyPlayerTagProjectionVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FVector2D _coordinates;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isVisible;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _scale;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _slotIndex;
};
