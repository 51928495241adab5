// A module whose generated code names a class that no module defines: it must not link.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ProbeTypes.generated.h"

class UProbeNeverDefined;

UCLASS()
class UProbeHolder : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	UProbeNeverDefined* Missing = nullptr;
};
