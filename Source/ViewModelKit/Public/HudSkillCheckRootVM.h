#pragma once

#include "CoreMinimal.h"
#include "ESkillCheckWidgetAction.h"
#include "SkillCheckInfo.h"
#include "SkillCheckScaleConfig.h"
#include "ViewModelBase.h"
#include "HudSkillCheckRootVM.generated.h"

// The skill-check widget: the action asked of it, the skill check shown, its
// progress, position offset, bonus flag and scale.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudSkillCheckRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudSkillCheckRootVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	ESkillCheckWidgetAction _requestedAction;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FSkillCheckInfo _viewInfo;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	float _progress;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FVector2D _positionOffset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool _isBonus;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FSkillCheckScaleConfig _skillCheckScaleConfig;
};
