/*
 * Gives the Details-panel test objects behaviour a test can observe: the button functions change
 * plain counters, and both edit notifications call the parent first and then append one line to
 * EditLog, so the log keeps the order in which an edit was announced.
 */
#include "DetailTestTypes.h"

#include "Modules/ModuleManager.h"
#include "UObject/UnrealType.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, PropertyEditorTestTypes)

void UDetailTestBase::ResetNumbers()
{
	BaseNumber = 3;
}

void UDetailTestBase::SayHello()
{
	++HelloCount;
}

void UDetailTestBase::Scale(float Factor)
{
	BaseNumber = static_cast<int32>(static_cast<float>(BaseNumber) * Factor);
}

void UDetailTestBase::PreEditChange(FProperty* PropertyAboutToChange)
{
	Super::PreEditChange(PropertyAboutToChange);
	// A null property is logged as "Pre:None" instead of being dereferenced.
	EditLog.Add(FString::Printf(TEXT("Pre:%s"), PropertyAboutToChange ? *PropertyAboutToChange->GetName() : TEXT("None")));
}

void UDetailTestBase::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
	Super::PostEditChangeProperty(PropertyChangedEvent);
	EditLog.Add(FString::Printf(TEXT("Post:%s/%s"), *PropertyChangedEvent.GetPropertyName().ToString(),
		*PropertyChangedEvent.GetMemberPropertyName().ToString()));
}
