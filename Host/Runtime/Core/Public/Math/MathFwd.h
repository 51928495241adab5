// Forward declarations of the math types.
#pragma once

struct FVector;
struct FVector2D;
struct FVector4;
struct FRotator;
struct FQuat;
struct FTransform;
struct FLinearColor;
struct FColor;
struct FIntPoint;
struct FIntVector;
