/*
 * Wraps a name as a tag and keeps tags in a container backed by an array. Equality and hashing
 * both use the name alone, so equal tags hash alike, and the container's lookup rests on that same
 * equality. A default tag holds no name and is not valid.
 */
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

// A set of tags, kept in the order they were added.
USTRUCT(BlueprintType)
struct GAMEPLAYTAGS_API FGameplayTagContainer
{
	GENERATED_BODY()

	FGameplayTagContainer() = default;

	int32 Num() const { return GameplayTags.Num(); }
	bool IsEmpty() const { return GameplayTags.Num() == 0; }
	// Only the whole name matches: a container holding just "Ability.Power.Charge" gives false for
	// "Ability.Power".
	bool HasTag(const FGameplayTag& Tag) const { return GameplayTags.Contains(Tag); }
	void AddTag(const FGameplayTag& Tag)
	{
		// Adding a tag already held changes nothing, so adding it twice leaves one entry at its
		// first position.
		if (!HasTag(Tag)) GameplayTags.Add(Tag);
	}

protected:
	UPROPERTY(BlueprintReadWrite, Category = GameplayTags, SaveGame)
	TArray<FGameplayTag> GameplayTags;
};
