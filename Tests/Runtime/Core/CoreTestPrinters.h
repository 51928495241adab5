// GoogleTest printers for the core types, so failures show text instead of bytes.
#pragma once

#include "CoreMinimal.h"

#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads stay in the namespace
// of their types. A test file has to include them before it compares such values.
inline void PrintTo(const FString& Value, std::ostream* Stream)
{
	*Stream << '"' << *Value << '"';
}
// The wrapper tells a name apart from a string with the same text.
inline void PrintTo(const FName& Value, std::ostream* Stream)
{
	*Stream << "FName(" << *Value.ToString() << ')';
}
inline void PrintTo(const FText& Value, std::ostream* Stream)
{
	*Stream << "FText(\"" << *Value.ToString() << "\")";
}
inline void PrintTo(const FVector& Value, std::ostream* Stream)
{
	*Stream << *Value.ToString();
}
inline void PrintTo(const FRotator& Value, std::ostream* Stream)
{
	*Stream << *Value.ToString();
}
inline void PrintTo(const FTransform& Value, std::ostream* Stream)
{
	*Stream << *Value.ToString();
}
inline void PrintTo(const FColor& Value, std::ostream* Stream)
{
	*Stream << *Value.ToString();
}
