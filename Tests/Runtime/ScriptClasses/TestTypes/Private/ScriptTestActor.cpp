/*
 * Records native BeginPlay and Layout runs in Trace; Super goes first, so a script's own BeginPlay
 * entry precedes it.
 */
#include "ScriptTestActor.h"

AScriptTestActor::AScriptTestActor()
{
}

void AScriptTestActor::ClearTrace()
{
	Trace.Empty();
}

void AScriptTestActor::BeginPlay()
{
	Super::BeginPlay();
	Trace.Add(TEXT("BeginPlay"));
}

void AScriptTestActor::Layout_Implementation()
{
	Trace.Add(TEXT("Native"));
}

int32 AScriptTestActor::Score_Implementation(int32 Base)
{
	return Base + Bonus;
}
