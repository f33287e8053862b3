#pragma once

#include "CoreMinimal.h"
#include "InboxMessageData.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "OnlineMessagesSubsystem.generated.h"

// Holds the inbox messages that the player received, for as long as the game instance runs.
UCLASS(BlueprintType, Blueprintable)
class INBOXKIT_API UOnlineMessagesSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UOnlineMessagesSubsystem();

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "OnlineMessagesSubsystem", meta = (AllowPrivateAccess = "TRUE"))
	TArray<FInboxMessageData> _messages;
};
