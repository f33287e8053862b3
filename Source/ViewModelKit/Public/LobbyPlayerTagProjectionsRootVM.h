#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "LobbyPlayerTagProjectionsRootVM.generated.h"

class ULobbyPlayerTagProjectionVM;

// The lobby's player tags: where the information and invitation tags are placed,
// as lists and, at run time, by lobby slot.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API ULobbyPlayerTagProjectionsRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	ULobbyPlayerTagProjectionsRootVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<ULobbyPlayerTagProjectionVM*> _playerInfoTagProjectionVMs;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<ULobbyPlayerTagProjectionVM*> _playerInviteTagProjectionVMs;

	UPROPERTY(EditInstanceOnly, Transient, FieldNotify)
	TMap<uint32, ULobbyPlayerTagProjectionVM*> _playerInfoTagProjectionVMsMap;

	UPROPERTY(EditInstanceOnly, Transient, FieldNotify)
	TMap<uint32, ULobbyPlayerTagProjectionVM*> _playerInviteTagProjectionVMsMap;
};
