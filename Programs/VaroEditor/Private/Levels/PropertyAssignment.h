// Assignments of `set`: PATH=VALUE, where PATH walks from an actor to one value and VALUE is in the
// engine's text import syntax (what a level file and `show` write).
//
//   PreviewType=E_Preview_SkeletalMesh              a property of the actor
//   Square.SquareX=10                               a member of a struct property
//   RuntimeActors(0)=StaticMeshActor_0              an element of an array (the element one past
//                                                   the end appends), or of a fixed-size array
//   DefaultSceneRoot.RelativeLocation=(X=1,Y=2,Z=3) a property of the actor's component of that name
//
// Only what the Details panel lets a designer edit can be set: properties editable on instances,
// not read-only, whose edit condition holds.
#pragma once

#include "CoreMinimal.h"

#include <string>

class AActor;
class FProperty;

struct FPropertyPathElement
{
	FString Name;
	// Name(Index); INDEX_NONE without an index.
	int32 Index = INDEX_NONE;
};

struct FPropertyAssignment
{
	// The path as written ("Square.SquareX") and its elements.
	std::string PathText;
	TArray<FPropertyPathElement> Path;
	FString Value;
};

// Splits "PATH=VALUE" at the first '='. False with OutError for text that is no assignment or a
// path that is malformed (a mistake of the command line, not of the level).
bool ParseAssignment(const std::string& Text, FPropertyAssignment& Out, std::string& OutError);

// Sets the value on Actor (or its component) through the Details panel's row for the path, as the
// designer would type it: the object's PreEditChange and PostEditChangeProperty run around the
// change and so do the change callbacks of the panel's layouts. False with OutError naming the
// property and the values it accepts, the value unchanged. OutNewValue is the value as the property
// now exports it.
bool ApplyAssignment(AActor* Actor, const FPropertyAssignment& Assignment, std::string& OutNewValue, std::string& OutError);

// What text Property accepts, for messages: "one of E_A, E_B", "True or False",
// "(Member=Value,...) with members SquareX, SquareY", ...
std::string DescribeAcceptedText(const FProperty* Property);
