// Interfaces: UInterface is the class side of every UINTERFACE; the native side is a plain C++
// class ("IInteractable") that object classes derive from beside their UObject parent.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Interface.generated.h"

/** The base of every interface's class. */
UCLASS(Abstract)
class COREUOBJECT_API UInterface : public UObject
{
	GENERATED_BODY()
};

class COREUOBJECT_API IInterface
{
protected:
	virtual ~IInterface() {}

public:
	typedef UInterface UClassType;
};
