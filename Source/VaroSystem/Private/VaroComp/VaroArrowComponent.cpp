/*
 * Enables ticking for the component; its start and tick handlers only pass on to the base class.
 */
#include "VaroComp/VaroArrowComponent.h"

UVaroArrowComponent::UVaroArrowComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UVaroArrowComponent::BeginPlay()
{
	Super::BeginPlay();
}

void UVaroArrowComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}
