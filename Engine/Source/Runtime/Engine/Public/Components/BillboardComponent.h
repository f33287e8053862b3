#pragma once

#include "Components/PrimitiveComponent.h"
#include "BillboardComponent.generated.h"

// A sprite that always faces the view. It lists its primitive base's hidden category
// among its own, where the editor expects it, so it does not take it a second time.
UCLASS(EditInlineNew, CollapseCategories, meta = (BlueprintSpawnableComponent),
	HideCategories = (Object, Activation, "Components|Activation", Physics, Collision, Lighting, Mesh, PhysicsVolume, Mobility,
		VirtualTexture, Trigger),
	ShowCategories = (VirtualTexture))
class ENGINE_API UBillboardComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UBillboardComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
