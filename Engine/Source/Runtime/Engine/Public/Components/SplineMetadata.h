#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SplineMetadata.generated.h"

class USplineComponent;

// Data kept per point beside a spline's points. The spline hands its point edits
// to the metadata that its component returns, so that both stay in step; the
// operations do nothing here, for subclasses to give them a body.
UCLASS(Abstract)
class ENGINE_API USplineMetadata : public UObject
{
	GENERATED_BODY()

public:
	USplineMetadata(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void InsertPoint(int32 Index, float Alpha, bool bClosedLoop) {}
	virtual void UpdatePoint(int32 Index, float Alpha, bool bClosedLoop) {}
	virtual void AddPoint(float InputKey) {}
	virtual void RemovePoint(int32 Index) {}
	virtual void DuplicatePoint(int32 Index) {}
	virtual void CopyPoint(const USplineMetadata* FromSplineMetadata, int32 FromIndex, int32 ToIndex) {}
	virtual void Reset(int32 NumPoints) {}
	virtual void Fixup(int32 NumPoints, USplineComponent* SplineComp) {}
};
