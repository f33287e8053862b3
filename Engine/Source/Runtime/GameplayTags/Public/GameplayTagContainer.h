#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "GameplayTagContainer.generated.h"

// A hierarchical tag ("Ability.Power.Charge"), compared by name.
USTRUCT(BlueprintType, meta = (HasNativeMake = "", HasNativeBreak = ""))
struct GAMEPLAYTAGS_API FGameplayTag
{
	GENERATED_BODY()

	FGameplayTag() = default;
	explicit FGameplayTag(FName InTagName) : TagName(InTagName) {}

	bool IsValid() const { return !TagName.IsNone(); }
	FName GetTagName() const { return TagName; }
	bool operator==(const FGameplayTag& Other) const { return TagName == Other.TagName; }
	friend uint32 GetTypeHash(const FGameplayTag& Tag) { return GetTypeHash(Tag.TagName); }

private:
	UPROPERTY(VisibleAnywhere, Category = GameplayTags, SaveGame)
	FName TagName;
};
