/*
 * Builds an actor whose box root carries a sphere and a capsule, and counts life span expiries
 * before the base class handles them.
 */
#include "GameplayTestTypes.h"

ATestBoxActor::ATestBoxActor()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetBoxExtent(FVector(100.0f, 100.0f, 100.0f));
	RootComponent = Box;
	Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
	Sphere->SetupAttachment(Box);
	Capsule = CreateDefaultSubobject<UCapsuleComponent>(TEXT("Capsule"));
	Capsule->SetupAttachment(Box);
}

void ATestBoxActor::LifeSpanExpired()
{
	++Expirations;
	Super::LifeSpanExpired();
}
