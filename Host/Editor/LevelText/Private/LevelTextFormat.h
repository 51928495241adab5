// The writer's rules, shared with the reader (which compares what it read with what the writer would
// write, to keep only text that differs): the port flags, the indents, what is written for each class
// and archetype once (FFormatCache), the Begin lines of blocks.
#pragma once

#include "CoreMinimal.h"

#include <unordered_map>
#include <utility>

class AActor;
class FArrayProperty;
class FObjectPropertyBase;
class FProperty;
class UClass;
class UObject;

namespace LevelTextFormat
{
	// How deep a line sits in the text, three spaces a step: the map's frame, the level's, an actor's
	// Begin and End, the actor's lines and its component blocks' Begin and End, a component's lines.
	enum class ELevelDepth : int32
	{
		Map,
		Level,
		Actor,
		ActorContent,
		ComponentContent,
	};
	const FString& Indent(ELevelDepth Depth);

	// Whether the Len characters at A and at B are the same. The reader's comparison with the writer
	// compares mostly short runs (an indent, a name, a number), which are compared here without a
	// call; longer ones by the library.
	FORCEINLINE bool SameChars(const TCHAR* A, const TCHAR* B, int32 Len)
	{
		if (Len > 16)
		{
			return FMemory::Memcmp(A, B, SIZE_T(Len)) == 0;
		}
		for (int32 Index = 0; Index < Len; ++Index)
		{
			if (A[Index] != B[Index])
			{
				return false;
			}
		}
		return true;
	}

	// Piece appended to Out (not Out itself): while Out has room, copied in place without a call.
	// The writer appends several pieces of a few characters per line into text reserved ahead.
	FORCEINLINE void AppendPiece(FString& Out, const FString& Piece)
	{
		TArray<TCHAR>& Chars = Out.GetCharArray();
		const int32 Num = Chars.Num();
		const int32 Count = Piece.Len();
		if (Num == 0 || Num + Count > Chars.Max())
		{
			Out += Piece;
			return;
		}
		Chars.SetNumUninitialized(Num + Count, false);
		TCHAR* End = Chars.GetData() + Num - 1;
		const TCHAR* From = *Piece;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			End[Index] = From[Index];
		}
		End[Count] = 0;
	}

	// What a save (or a load's comparison with the writer) asks again for every object of a class:
	// the class's portable properties, archetypes and path names. Holds raw pointers, so it lives
	// only while no object is created or destroyed (one Write, one comparison pass of a read).
	class FFormatCache
	{
	public:
		struct FPortableProperty
		{
			const FProperty* Property = nullptr;
			const FArrayProperty* Array = nullptr;		  // when a dynamic array
			const FObjectPropertyBase* Object = nullptr; // when an object reference
			FString Name;								  // "Name"
			FString LineStart;							  // "Name=", the start of its line
			// The line start after the indent it was last written at, made when first written there
			// (a class's objects are all at one depth): one piece to append instead of two.
			mutable FString IndentedLineStart;
			mutable int32 IndentedDepth = -1;
		};

		// A block header is the same text around the object's name for every object of one class and
		// archetype.
		struct FHeaderParts
		{
			FString BeforeName;
			FString AfterName;
			// The same as the writer writes the whole line: the indent before, the line end after.
			FString LineBeforeName;
			FString LineAfterName;
		};

		// The pieces of text around the names and lines of a block that hold the line end, made
		// once per text written (whose line end is the same throughout).
		struct FBlockTexts
		{
			FString LineEnd;
			FString EndObject;		   // at the actor's content depth, line end included
			FString EndActor;		   // at the actor's depth, line end included
			FString ValuesBeforeName; // "Begin Object Name=\"" at the actor's content depth
			FString ValuesAfterName;  // "\"" and the line end
		};
		// The texts for LineEnd; the header parts' lines are for it from now on.
		const FBlockTexts& GetBlockTexts(const FString& LineEnd);

		// The properties of Class that ShouldPort, in the field iterator's order.
		const TArray<FPortableProperty>& GetPortableProperties(const UClass* Class);
		// What an object's values are compared with: the class default object for an actor, the
		// default object's subobject of the same name for a component (its template).
		const UObject* GetArchetype(const UObject* Object);
		const FString& GetPathName(const UObject* Object);
		const FHeaderParts& GetActorHeaderParts(const AActor* Actor);
		const FHeaderParts& GetComponentHeaderParts(const UObject* Component);

		// The name of a component (or another subobject) as text, the last one at hand: every actor
		// of a kind has components of the same names.
		void AppendSubobjectName(FName Name, FString& Out)
		{
			if (Name.GetDisplayIndex() != LastSubobjectName.GetDisplayIndex() || Name.GetNumber() != LastSubobjectName.GetNumber()
				|| LastSubobjectNameText.IsEmpty())
			{
				LastSubobjectName = Name;
				LastSubobjectNameText.Reset();
				Name.AppendString(LastSubobjectNameText);
			}
			AppendPiece(Out, LastSubobjectNameText);
		}

		// The components of the actor being written, kept to save an allocation per actor.
		TArray<UObject*> ComponentsScratch;
		// The value being compared with a line as read.
		FString ValueScratch;
		// The line being handed to a visitor.
		FString LineScratch;

		// The last reference written to an object other than the writing object's own subobject, as
		// written (Class'Path'): the text depends only on the object and the level it is written in,
		// and the objects of a level mostly refer to one asset after another alike.
		struct FReferenceText
		{
			const UObject* Object = nullptr;
			const UObject* Scope = nullptr;
			FString Text;
		};
		FReferenceText LastReference;

	private:
		using FClassAndArchetype = std::pair<const UClass*, const UObject*>;
		struct FClassAndArchetypeHash
		{
			size_t operator()(const FClassAndArchetype& Key) const
			{
				return std::hash<const void*>()(Key.first) ^ (std::hash<const void*>()(Key.second) * 0x9E3779B97F4A7C15ull);
			}
		};
		struct FTemplateKey
		{
			const UObject* OuterArchetype;
			FName Name;
			bool operator==(const FTemplateKey& Other) const { return OuterArchetype == Other.OuterArchetype && Name == Other.Name; }
		};
		struct FTemplateKeyHash
		{
			size_t operator()(const FTemplateKey& Key) const
			{
				return std::hash<const void*>()(Key.OuterArchetype) ^ (size_t(GetTypeHash(Key.Name)) * 0x9E3779B97F4A7C15ull);
			}
		};
		// Header parts by class and archetype, the last ones asked for at hand (objects of one kind
		// come in runs).
		struct FHeaderPartsByKind
		{
			// The parts of Key; bOutIsNew when they were made just now, empty, for the caller to fill.
			FHeaderParts& FindOrAdd(const FClassAndArchetype& Key, bool& bOutIsNew);
			// Each part's lines made again for another line end.
			void MakeLines(ELevelDepth Depth, const FString& LineEnd);

			std::unordered_map<FClassAndArchetype, FHeaderParts, FClassAndArchetypeHash> Parts;
			FClassAndArchetype LastKey{nullptr, nullptr};
			FHeaderParts* Last = nullptr;
		};
		// The last answers, asked again at once for the next object of a run of the same class (an
		// actor's class and its component's take turns).
		struct FRecentProperties
		{
			const UClass* Class = nullptr;
			const TArray<FPortableProperty>* Properties = nullptr;
		};
		FRecentProperties RecentProperties[2];
		FBlockTexts BlockTexts;
		bool bHasBlockTexts = false;
		FName LastSubobjectName;
		FString LastSubobjectNameText;
		FTemplateKey LastTemplateKey{nullptr, NAME_None};
		UObject* LastTemplate = nullptr;

		std::unordered_map<const UClass*, TArray<FPortableProperty>> Properties;
		std::unordered_map<FTemplateKey, UObject*, FTemplateKeyHash> Templates;
		std::unordered_map<const UObject*, FString> PathNames;
		FHeaderPartsByKind ActorHeaders;
		FHeaderPartsByKind ComponentHeaders;
	};

	// A text of known length, without measuring it again.
	template <int32 N>
	void AppendLiteral(FString& Out, const TCHAR (&Text)[N])
	{
		Out.AppendChars(Text, N - 1);
	}

	// Values as in the editor's copy and paste: strings and names quoted, paths relative to the level.
	int32 GetPortFlags();


	// An actor's components in creation order: its default subobjects.
	void GetComponents(const AActor* Actor, TArray<UObject*>& OutComponents);

	// The Begin lines of an actor and of a component's declaration, appended to Out.
	void AppendActorHeader(const AActor* Actor, FFormatCache& Cache, FString& Out);
	void AppendComponentDeclarationHeader(const UObject* Component, FFormatCache& Cache, FString& Out);
} // namespace LevelTextFormat
