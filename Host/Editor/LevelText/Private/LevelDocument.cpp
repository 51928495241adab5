/*
 * Ties a world's lifetime to a document and keeps, beside the world, the pieces of level text
 * recorded for its objects. While it lives, a document listens for property changes and notes the
 * edits made to objects that have such a record. The records are found by object address and
 * confirmed through a weak pointer, so an entry left by a dead object is not taken for a new
 * one's.
 */
#include "Host/LevelText.h"

#include "LevelKeptText.h"
#include "LevelTextActorBlock.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

FString FLevelTextMessage::ToString() const
{
	return FString::Printf(TEXT("%s:%d:%d: %s: %s"), *File, Line, Column, IsError() ? TEXT("error") : TEXT("warning"), *Text);
}

FLevelDocument::FLevelDocument(UWorld* InWorld)
	: World(InWorld)
	, Kept(MakeUnique<FLevelKeptText>())
{
	// AddRaw stores a bare pointer to this document, so the destructor has to remove the handler
	// and the document must stay at one address.
	PropertyChangedHandle = FCoreUObjectDelegates::OnObjectPropertyChanged.AddRaw(this, &FLevelDocument::OnObjectPropertyChanged);
}

FLevelDocument::~FLevelDocument()
{
	// Removed first, so no change notice reaches the document while its world is being torn down.
	FCoreUObjectDelegates::OnObjectPropertyChanged.Remove(PropertyChangedHandle);
	if (World)
	{
		// The world's package goes with it (the host's collector only frees what is marked).
		UPackage* Package = World->GetOutermost();
		World->DestroyWorld(false);
		// The transient package is shared by the whole process and must outlive any single
		// document.
		if (Package && Package != GetTransientPackage())
		{
			Package->MarkPendingKill();
		}
	}
}

TUniquePtr<FLevelDocument> FLevelDocument::CreateEmpty(FName WorldName)
{
	return TUniquePtr<FLevelDocument>(new FLevelDocument(UWorld::CreateWorld(EWorldType::Editor, false, WorldName)));
}

// The document takes the world over: destroying the document destroys InWorld too.
TUniquePtr<FLevelDocument> FLevelDocument::AdoptWorld(UWorld* InWorld)
{
	check(InWorld);
	return TUniquePtr<FLevelDocument>(new FLevelDocument(InWorld));
}

ULevel* FLevelDocument::GetLevel() const
{
	return World ? World->PersistentLevel : nullptr;
}

// Returns a new array without empty slots and actors pending kill, so a caller may spawn or
// destroy actors while looping over it.
TArray<AActor*> FLevelDocument::GetActors() const
{
	TArray<AActor*> Actors;
	if (ULevel* Level = GetLevel())
	{
		for (AActor* Actor : Level->Actors)
		{
			if (Actor && !Actor->IsPendingKill())
			{
				Actors.Add(Actor);
			}
		}
	}
	return Actors;
}

AActor* FLevelDocument::FindActor(const FString& Name) const
{
	// FNAME_Find looks the name up without registering it; a name never used before comes back as
	// None and cannot belong to an actor.
	const FName ActorName(*Name, FNAME_Find);
	if (ActorName.IsNone())
	{
		return nullptr;
	}
	for (AActor* Actor : GetActors())
	{
		if (Actor->GetFName() == ActorName)
		{
			return Actor;
		}
	}
	return nullptr;
}

void FLevelDocument::OnObjectPropertyChanged(UObject* Object, FPropertyChangedEvent& Event)
{
	// The delegate is global and also reports objects outside this document; those have no kept
	// entry and drop out below.
	FKeptObject* KeptObject = Kept->FindObject(Object);
	// MemberProperty is the member of the object itself, Property the innermost one that changed.
	// Setting Hp inside RoleAttribute gives RoleAttribute as the member and Hp as the leaf. With
	// no member given, the one property serves as both.
	FProperty* Member = Event.MemberProperty ? Event.MemberProperty : Event.Property;
	if (!KeptObject || !Member)
	{
		return;
	}
	const FKeptEdit Edit{Member->GetFName(), Event.GetArrayIndex(Member->GetName()), Event.Property ? Event.Property : Member};
	// Repeated changes, such as dragging a value, leave one entry. Two leaves of the same struct,
	// or two elements of one array, stay separate.
	const bool bKnown = KeptObject->Edits.ContainsByPredicate([&Edit](const FKeptEdit& Other) {
		return Other.Property == Edit.Property && Other.Index == Edit.Index && Other.Leaf == Edit.Leaf;
	});
	if (!bKnown)
	{
		KeptObject->Edits.Add(Edit);
	}
}

bool FLevelDocument::IsHeldByKeptText(const UObject* Object) const
{
	return Object && LevelTextFormat::IsHeldByKeptBlock(Object, *Kept);
}

bool FLevelDocument::IsNameTaken(const FString& Name) const
{
	const FName Found(*Name, FNAME_Find);
	ULevel* Level = GetLevel();
	// Wider than FindActor: the null class matches any kind of object directly inside the level,
	// not just its actors.
	return !Found.IsNone() && Level && StaticFindObjectFast(nullptr, Level, Found) != nullptr;
}

int32 FLevelDocument::GetNumKeptActorBlocks() const
{
	return Kept->ActorBlocks.Num();
}

int32 FLevelDocument::GetNumKeptLines() const
{
	return Kept->NumKeptLines();
}

// ---- kept text ----
const FKeptObject* FLevelKeptText::FindObject(const UObject* Object) const
{
	if (Objects.empty())
	{
		return nullptr; // nothing kept (a level made in the editor, or read as the writer writes)
	}
	auto Found = Objects.find(Object);
	// An address can be reused after its object is freed, so a matching key is not enough; the
	// weak pointer no longer resolves to the old object and the entry is refused. Passing true
	// still accepts an object that is pending kill but not yet freed.
	return Found != Objects.end() && Found->second.Object.Get(true) == Object ? &Found->second : nullptr;
}

FKeptObject& FLevelKeptText::AddObject(const UObject* Object)
{
	FKeptObject& Entry = Objects[Object];
	// Reset because the key may already hold an entry, either this object's earlier one or that of
	// a dead object at the same address.
	Entry = FKeptObject();
	Entry.Object = Object;
	return Entry;
}

const FKeptActorLayout* FLevelKeptText::FindLayout(const AActor* Actor) const
{
	if (Layouts.empty())
	{
		return nullptr;
	}
	auto Found = Layouts.find(Actor);
	return Found != Layouts.end() && Found->second.Actor.Get(true) == Actor ? &Found->second : nullptr;
}

FKeptActorLayout& FLevelKeptText::AddLayout(const AActor* Actor)
{
	FKeptActorLayout& Entry = Layouts[Actor];
	Entry = FKeptActorLayout();
	Entry.Actor = Actor;
	return Entry;
}

// Sums three stores without checking that their objects still live. Three object lines, one of
// them with a property name, add 2; a component block with two declaration lines and one value
// line adds 3; an actor block of four lines adds 4, for 9 in all.
int32 FLevelKeptText::NumKeptLines() const
{
	int32 Count = 0;
	for (const auto& Entry : Objects)
	{
		for (const FKeptLine& Line : Entry.second.Lines)
		{
			Count += Line.Property.IsNone() ? 1 : 0;
		}
	}
	for (const auto& Entry : Layouts)
	{
		for (const FKeptComponentBlock& Block : Entry.second.Components)
		{
			Count += Block.RawDeclaration.Num() + Block.RawValues.Num();
		}
	}
	for (const FKeptActorBlock& Block : ActorBlocks)
	{
		Count += Block.Lines.Num();
	}
	return Count;
}
