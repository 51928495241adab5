/*
 * Passes the initializer to the parent class and sets up nothing more.
 */
#include "Engine/StaticMesh.h"

UStaticMesh::UStaticMesh(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
