#include "Engine/StaticMeshActor.h"

#include "Components/StaticMeshComponent.h"

namespace
{
	// Looked up once: every actor of the class makes its component under this name.
	const FName StaticMeshComponentName(TEXT("StaticMeshComponent0"));
} // namespace

AStaticMeshActor::AStaticMeshActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	StaticMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(StaticMeshComponentName);
	StaticMeshComponent->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	StaticMeshComponent->Mobility = EComponentMobility::Static;
	StaticMeshComponent->SetGenerateOverlapEvents(false);
	RootComponent = StaticMeshComponent;
}
