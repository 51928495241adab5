#include "TestTypes/ReflectionTestTypes.h"

UTestBaseObject::UTestBaseObject(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Recorded before anything below writes them: the object system filled the memory with zeros
	// and set name, outer and class before this constructor ran.
	UntouchedAtConstruction = Untouched;
	SpeedAtConstruction = Speed;
	NameAtConstruction = GetFName();
	OuterAtConstruction = GetOuter();
	ClassAtConstruction = GetClass();

	Component = ObjectInitializer.CreateDefaultSubobject<UTestComponent>(this, TEXT("Component"));
}

int32 UTestBaseObject::Compute_Implementation(int32 Input)
{
	return Input + Health;
}

void UTestBaseObject::Reset()
{
	++ResetCount;
	Health = 100;
}

int32 UTestBaseObject::Twice(int32 Value, int32 Factor)
{
	return Value * Factor;
}

UTestPlainObject::UTestPlainObject()
{
	ValueAtConstruction = Value;
}
