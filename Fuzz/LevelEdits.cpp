/*
 * Drives a load, edit, save and reload round trip and compares the two worlds. CheckLevelEdits
 * reads the text, notes the lines and values of its objects, and hands the document to an
 * FEditRun, which turns numbers from FEditChoices into edits made directly on it. The run gives
 * back a log for failure reports and the set of properties it targeted, whose lines are then
 * excused. Values are compared as exported text under actor and component names. The snapshot has
 * to come before the edits, as the saved lines are checked against it.
 */
#include "LevelEdits.h"

#include "Host/LevelText.h"

#include "Levels/PlaceableClasses.h"
#include "Levels/PropertyAssignment.h"
#include "Samples/SampleContent.h"
#include "TextConversion.h"

#include "Data/QueueData.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Queue/BaseSpawn.h"
#include "UObject/Class.h"
#include "UObject/PropertyPortFlags.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace VaroFuzz
{
	uint32_t FEditChoices::Next(uint32_t Bound)
	{
		// Bounds of 0 and 1 return before anything is drawn, which avoids a modulo by zero and
		// spends no input on a choice with one outcome.
		if (Bound <= 1)
		{
			return 0;
		}
		if (bSeeded)
		{
			// The distribution includes both ends, hence Bound - 1.
			return std::uniform_int_distribution<uint32_t>(0, Bound - 1)(Generator);
		}
		// Bytes can run out in the middle of an edit. The edit then finishes with 0 for each
		// remaining choice, and Edit stops at its next IsDone test.
		if (Offset >= Size)
		{
			return 0;
		}
		// One byte is used per draw: byte 13 with a Bound of 8 gives 5.
		return Data[Offset++] % Bound;
	}

	void PrepareLevelEditing()
	{
		RegisterSampleContent();
	}

	namespace
	{
		// The spawners' formations stay small: a preview of every slot of a large grid would be a
		// test of patience, not of the level text.
		constexpr int32 MaxFormationSide = 6;

		// Walks up the outer chain, starting with the object itself, to the level that holds it;
		// null when there is none.
		const UObject* LevelOf(const UObject* Object)
		{
			for (const UObject* Outer = Object; Outer; Outer = Outer->GetOuter())
			{
				if (Outer->IsA(ULevel::StaticClass()))
				{
					return Outer;
				}
			}
			return nullptr;
		}

		// A value as the level writer exports it: references into the level relative to it, so two
		// worlds holding the same level export alike.
		FString ExportElement(const FProperty* Property, const void* Value, const UObject* Object)
		{
			FString Text;
			Property->ExportTextItem(Text, Value, nullptr, const_cast<UObject*>(Object),
				PPF_Delimited | PPF_ExportsNotFullyQualified | PPF_Copy, const_cast<UObject*>(LevelOf(Object)));
			return Text;
		}

		// Minus zero is zero: a component made by a load takes its rotation through a quaternion, which
		// gives -0 where the edit set 0.
		FString ExportWhole(const UObject* Object, const FProperty* Property)
		{
			FString Text;
			// A static array exports all its elements into one string, so the elements 1 and 2
			// give "1 | 2".
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				Text += Index == 0 ? TEXT("") : TEXT(" | ");
				Text += ExportElement(Property, Property->ContainerPtrToValuePtr<void>(Object, Index), Object);
			}
			// The replacement works on the finished text, so it also reaches floats nested in
			// structures and arrays: (X=-0.000000) becomes (X=0.000000).
			Text.ReplaceInline(TEXT("-0.000000"), TEXT("0.000000"), ESearchCase::CaseSensitive);
			return Text;
		}

		// An actor's components, by name.
		TArray<UObject*> ComponentsOf(const AActor* Actor)
		{
			// Direct children are gathered without nested objects, and those not flagged as
			// default subobjects are dropped. Sorting by name gives an order that does not depend
			// on the engine's object hash.
			TArray<UObject*> Components;
			GetObjectsWithOuter(Actor, Components, false);
			Components.RemoveAll([](const UObject* Object) { return !Object->HasAnyFlags(RF_DefaultSubObject); });
			Components.Sort([](const UObject& A, const UObject& B) { return A.GetName() < B.GetName(); });
			return Components;
		}

		// "Actor" or "Actor.Component".
		FString KeyOf(const UObject* Object)
		{
			// An object that is no actor must have an outer, whose name becomes the first part.
			// Components of the same name on two actors get different keys that way.
			const AActor* Actor = Cast<AActor>(Object);
			return Actor ? Actor->GetName() : Object->GetOuter()->GetName() + TEXT(".") + Object->GetName();
		}

		// Every object of a document whose values the checks compare.
		std::map<FString, UObject*> ObjectsOf(const FLevelDocument& Document)
		{
			std::map<FString, UObject*> Objects;
			for (AActor* Actor : Document.GetActors())
			{
				Objects[KeyOf(Actor)] = Actor;
				for (UObject* Component : ComponentsOf(Actor))
				{
					Objects[KeyOf(Component)] = Component;
				}
			}
			return Objects;
		}

		bool IsEditableOnInstance(const FProperty* Property)
		{
			// The property must be exposed for editing and neither locked on placed instances nor
			// read-only.
			return Property->HasAnyPropertyFlags(CPF_Edit) && !Property->HasAnyPropertyFlags(CPF_DisableEditOnInstance | CPF_EditConst);
		}

		FString PropertyNameOfLine(const FString& Line)
		{
			// The name ends at the first character that is no letter, digit or underscore:
			// Queue(2)=(X=1) gives Queue. A line that starts with another character gives an empty
			// name, which matches no property, so CheckLevelEdits treats the line as unknown and
			// requires it to survive.
			int32 End = 0;
			while (End < Line.Len() && (FChar::IsAlnum(Line[End]) || Line[End] == TEXT('_')))
			{
				++End;
			}
			return Line.Left(End);
		}

		// What one run knows and does.
		class FEditRun
		{
		public:
			// The document and the choices are held by reference and must outlive the run; the
			// text is needed during construction alone.
			FEditRun(FLevelDocument& InDocument, FEditChoices& InChoices, const FString& InText)
				: Document(InDocument)
				, Choices(InChoices)
			{
				CollectFileNames(InText);
			}

			void Edit(int32 MaxEdits)
			{
				// A seeded source is never done, so MaxEdits alone ends its run, while a byte
				// source may end earlier. An edit that finds nothing to act on still counts
				// towards the limit.
				for (int32 Count = 0; Count < MaxEdits && !Choices.IsDone(); ++Count)
				{
					// The eight outcomes weight the edits: setting a value has three of them, the
					// other kinds one each.
					switch (Choices.Next(8))
					{
					case 0:
					case 1:
					case 2:
						SetValue();
						break;
					case 3:
						EditArray(false);
						break;
					case 4:
						EditArray(true);
						break;
					case 5:
						Call(TEXT("PreviewSpawnRule"));
						break;
					case 6:
						Call(TEXT("ClearPreviewActor"));
						break;
					default:
						Place();
						break;
					}
				}
			}

			// The properties a `set` named, by object key.
			std::map<FString, std::set<FString>> Edited;
			// The edits that got as far as a command, refused ones included, in the order they
			// were tried.
			FString Log;

		private:
			// The names of the file's actor blocks, kept ones included: what `place --name` tries.
			void CollectFileNames(const FString& Text)
			{
				const FString Marker = TEXT("Name=");
				// This is a scan of the text, not a parse, so a Name= counts whatever kind of
				// block it stands in. Both Name=Spawn_1 and Name="Spawn_1" yield Spawn_1. The list
				// stops at 64 distinct names.
				for (int32 At = Text.Find(Marker); At != INDEX_NONE && FileNames.Num() < 64; At = Text.Find(Marker, ESearchCase::CaseSensitive, ESearchDir::FromStart, At + 1))
				{
					int32 End = At + Marker.Len();
					if (End < Text.Len() && Text[End] == TEXT('"'))
					{
						++End;
					}
					const int32 Start = End;
					while (End < Text.Len() && (FChar::IsAlnum(Text[End]) || Text[End] == TEXT('_')))
					{
						++End;
					}
					if (End > Start)
					{
						FileNames.AddUnique(Text.Mid(Start, End - Start));
					}
				}
			}

			AActor* PickActor()
			{
				// Fetched anew for each pick, because an earlier edit may have placed an actor. A
				// level without actors gives null, which the callers have to allow for.
				const TArray<AActor*> Actors = Document.GetActors();
				return Actors.Num() ? Actors[int32(Choices.Next(uint32_t(Actors.Num())))] : nullptr;
			}

			// The object a path starts at: the actor, or one of its components ("Component.").
			UObject* PickObject(AActor* Actor, FString& OutPrefix)
			{
				const TArray<UActorComponent*>& Components = Actor->GetComponents();
				// Two extra outcomes stand for the actor itself, so there is something to pick
				// even without components. With three components the bound is 5: 0 and 1 mean the
				// actor, 2 to 4 the components 0 to 2. A null entry falls back to the actor too.
				const uint32_t Pick = Choices.Next(uint32_t(Components.Num()) + 2);
				if (Pick < 2 || !Components[int32(Pick - 2)])
				{
					OutPrefix.Reset();
					return Actor;
				}
				UObject* Component = Components[int32(Pick - 2)];
				OutPrefix = Component->GetName() + TEXT(".");
				return Component;
			}

			FProperty* PickProperty(const UStruct* Struct, bool bEditableOnly, bool bArraysOnly)
			{
				TArray<FProperty*> Candidates;
				// The iterator also visits inherited properties. When none passes the filters the
				// result is null and no choice is drawn.
				for (TFieldIterator<FProperty> It(Struct); It; ++It)
				{
					if ((!bEditableOnly || IsEditableOnInstance(*It)) && (!bArraysOnly || CastField<FArrayProperty>(*It)))
					{
						Candidates.Add(*It);
					}
				}
				return Candidates.Num() ? Candidates[int32(Choices.Next(uint32_t(Candidates.Num())))] : nullptr;
			}

			FString NameOfSomeActor()
			{
				AActor* Actor = PickActor();
				return Actor ? Actor->GetName() : FString(TEXT("None"));
			}

			// A text for a value of Property; Value is its value now (null for a new element).
			FString MakeValue(const FProperty* Property, const void* Value, const UObject* Object)
			{
				// A new element has no current value, and the && then skips the draw as well.
				if (Value && Choices.Next(4) == 0)
				{
					return ExportElement(Property, Value, Object); // what it is: an edit that changes nothing
				}
				if (CastField<FBoolProperty>(Property))
				{
					return Choices.Next(2) ? TEXT("True") : TEXT("False");
				}
				const UEnum* Enum = nullptr;
				if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
				{
					Enum = EnumProperty->GetEnum();
				}
				else if (const FByteProperty* ByteProperty = CastField<FByteProperty>(Property))
				{
					Enum = ByteProperty->Enum;
				}
				// A byte property without an enum leaves Enum null and goes on to the numeric
				// case. The bound leaves out the last entry, by engine convention the generated
				// MAX one: an enum of four entries picks from 0 to 2.
				if (Enum && Enum->NumEnums() > 1)
				{
					return Enum->GetNameStringByIndex(int32(Choices.Next(uint32_t(Enum->NumEnums() - 1))));
				}
				if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
				{
					static const TCHAR* const Floats[] = {TEXT("0"), TEXT("1.5"), TEXT("-2.25"), TEXT("100"), TEXT("0.1")};
					// Integers run from 0 to MaxFormationSide, the largest side that Call still
					// accepts.
					return Numeric->IsInteger() ? FString::FromInt(int32(Choices.Next(MaxFormationSide + 1)))
												: FString(Floats[Choices.Next(UE_ARRAY_COUNT(Floats))]);
				}
				if (CastField<FStrProperty>(Property) || CastField<FNameProperty>(Property) || CastField<FTextProperty>(Property))
				{
					return FString::Printf(TEXT("\"v%u\""), Choices.Next(1000));
				}
				// Tested before the object case, because a class property is an object property
				// too and would be caught there.
				if (CastField<FClassProperty>(Property))
				{
					const TArray<FPlaceableClass> Classes = GetPlaceableClasses();
					const uint32_t Pick = Choices.Next(uint32_t(Classes.Num()) + 1);
					return Pick == 0 ? FString(TEXT("None")) : Classes[int32(Pick - 1)].Class->GetPathName();
				}
				if (CastField<FObjectPropertyBase>(Property))
				{
					switch (Choices.Next(3))
					{
					case 0:
						return TEXT("None");
					case 1:
						return NameOfSomeActor();
					default:
						return TEXT("Missing_0"); // refused: a reference that does not resolve
					}
				}
				if (CastField<FArrayProperty>(Property) || CastField<FStructProperty>(Property))
				{
					// An existing array or structure keeps its present text half the time;
					// otherwise, and for a new element, the text is an empty pair of brackets.
					return Value && Choices.Next(2) ? ExportElement(Property, Value, Object) : FString(TEXT("()"));
				}
				return Value ? ExportElement(Property, Value, Object) : FString(TEXT("()"));
			}

			void Assign(AActor* Actor, const FString& Key, const FString& MemberName, const FString& Text)
			{
				FPropertyAssignment Assignment;
				std::string NewValue;
				std::string Error;
				Log += TEXT("set ") + Actor->GetName() + TEXT(" ") + Text;
				// Recorded before parsing and applying, so a refused assignment also excuses the
				// property from the line check in CheckLevelEdits. MemberName is the top-level
				// property, because lines and values are compared at that level.
				Edited[Key].insert(MemberName);
				if (!ParseAssignment(ToStdString(Text), Assignment, Error))
				{
					Log += TEXT("  (not an assignment)\n");
					return;
				}
				const bool bDone = ApplyAssignment(Actor, Assignment, NewValue, Error);
				// A refusal is an ordinary outcome: it is logged, and the round trip is checked
				// all the same.
				Log += bDone ? FString(TEXT("\n")) : TEXT("  (refused: ") + ToFString(Error).Left(200) + TEXT(")\n");
			}

			// A path to some value (into structure members and elements), and a value for it.
			void SetValue()
			{
				AActor* Actor = PickActor();
				if (!Actor)
				{
					return;
				}
				FString Path;
				UObject* Object = PickObject(Actor, Path);
				FProperty* Member = PickProperty(Object->GetClass(), true, false);
				if (!Member)
				{
					return;
				}
				FProperty* Property = Member;
				void* Container = Object;
				void* Value = nullptr;
				FString Step = Member->GetName();
				// Each pass adds one step to the path and moves Property and Value to what that
				// step names. Container is the object at first, then the structure entered last.
				// The loop ends on a value that is no structure, on a new element, or by choice,
				// so a path may read Member(1).Inner.
				for (;;)
				{
					Path += Step;
					if (Property->ArrayDim > 1)
					{
						// A static array has a fixed size, so the index stays below ArrayDim and
						// there is no slot for appending.
						const int32 Index = int32(Choices.Next(uint32_t(Property->ArrayDim)));
						Path += FString::Printf(TEXT("(%d)"), Index);
						Value = Property->ContainerPtrToValuePtr<void>(Container, Index);
					}
					else
					{
						Value = Property->ContainerPtrToValuePtr<void>(Container);
						// One time in three the array is taken as a whole. Otherwise, with two
						// elements, 0 and 1 pick an existing one and 2 names the slot past the
						// end. That slot has no memory yet, so Value becomes null and the descent
						// stops.
						if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property); ArrayProperty && Choices.Next(3) != 0)
						{
							FScriptArrayHelper Array(ArrayProperty, Value);
							const int32 Index = int32(Choices.Next(uint32_t(Array.Num()) + 1)); // Num appends
							Path += FString::Printf(TEXT("(%d)"), Index);
							Property = ArrayProperty->Inner;
							Value = Index < Array.Num() ? Array.GetRawPtr(Index) : nullptr;
						}
					}
					const FStructProperty* StructProperty = CastField<FStructProperty>(Property);
					if (!Value || !StructProperty || !StructProperty->Struct || Choices.Next(2) == 0)
					{
						break;
					}
					// Inside a structure the instance edit flags are not asked for; the member at
					// the top of the path has already met them.
					FProperty* Inner = PickProperty(StructProperty->Struct, false, false);
					if (!Inner)
					{
						break;
					}
					Container = Value;
					Property = Inner;
					Step = TEXT(".") + Inner->GetName();
				}
				// The key and the member name describe the top of the path, while Property and
				// Value describe its end, for which the new text is made.
				Assign(Actor, KeyOf(Object), Member->GetName(), Path + TEXT("=") + MakeValue(Property, Value, Object));
			}

			// `set` of an array: an element appended (like one of the others, or the default), or the
			// whole array without one of its elements.
			void EditArray(bool bRemoveElement)
			{
				AActor* Actor = PickActor();
				if (!Actor)
				{
					return;
				}
				FString Path;
				UObject* Object = PickObject(Actor, Path);
				// Null when the object has no editable array, which ends the edit.
				FArrayProperty* ArrayProperty = CastField<FArrayProperty>(PickProperty(Object->GetClass(), true, true));
				if (!ArrayProperty)
				{
					return;
				}
				FScriptArrayHelper Array(ArrayProperty, ArrayProperty->ContainerPtrToValuePtr<void>(Object));
				const FString Target = Path + ArrayProperty->GetName();
				if (!bRemoveElement)
				{
					// Like is an existing element that serves as the model for the appended one;
					// an empty array has none. Num() as the index names the slot past the end, so
					// an array of three elements is assigned at (3).
					const void* Like = Array.Num() ? Array.GetRawPtr(int32(Choices.Next(uint32_t(Array.Num())))) : nullptr;
					Assign(Actor, KeyOf(Object), ArrayProperty->GetName(),
						Target + FString::Printf(TEXT("(%d)="), Array.Num()) + MakeValue(ArrayProperty->Inner, Like, Object));
					return;
				}
				if (Array.Num() == 0)
				{
					return;
				}
				// Removal is written as an assignment of the whole array from the elements that
				// remain. With A, B and C and a Removed of 1 the text ends in =(A,C); taking out a
				// sole element gives =().
				const int32 Removed = int32(Choices.Next(uint32_t(Array.Num())));
				FString Elements;
				for (int32 Index = 0; Index < Array.Num(); ++Index)
				{
					if (Index != Removed)
					{
						FString Element;
						ArrayProperty->Inner->ExportTextItem(Element, Array.GetRawPtr(Index), nullptr, Object, PPF_Delimited);
						Elements += (Elements.IsEmpty() ? TEXT("") : TEXT(",")) + Element;
					}
				}
				Assign(Actor, KeyOf(Object), ArrayProperty->GetName(), Target + TEXT("=(") + Elements + TEXT(")"));
			}

			// `call`: the function on a spawner, then the garbage collection the command makes.
			void Call(const TCHAR* FunctionName)
			{
				// The pick may be null or an actor of another class; both give a null Spawner and
				// the edit does nothing.
				ABaseSpawn* Spawner = Cast<ABaseSpawn>(PickActor());
				if (!Spawner)
				{
					return;
				}
				const FSquareQueue& Square = Spawner->Square;
				// MakeValue's limit on integers is not enough, because a loaded level can bring
				// larger sides of its own.
				if (Square.SquareX > MaxFormationSide || Square.SquareY > MaxFormationSide)
				{
					return;
				}
				UFunction* Function = Spawner->FindFunction(FName(FunctionName));
				if (!Function)
				{
					return;
				}
				Log += FString::Printf(TEXT("call %s %s\n"), *Spawner->GetName(), FunctionName);
				Spawner->ProcessEvent(Function, nullptr);
				// Collecting here, between edits, lets the following ones meet the level after
				// destroyed objects have been purged.
				CollectGarbage(RF_NoFlags);
			}

			// `place`: a placeable class, named automatically, by a name of the file (refused while
			// the level holds it) or by a new name.
			void Place()
			{
				const TArray<FPlaceableClass> Classes = GetPlaceableClasses();
				if (Classes.Num() == 0)
				{
					return;
				}
				UClass* Class = Classes[int32(Choices.Next(uint32_t(Classes.Num())))].Class;
				FActorSpawnParameters Parameters;
				FString Name;
				switch (Choices.Next(3))
				{
				case 0:
					// Name stays empty, which leaves the naming to the engine.
					break;
				case 1:
					Name = FileNames.Num() ? FileNames[int32(Choices.Next(uint32_t(FileNames.Num())))] : FString(TEXT("Placed"));
					break;
				default:
					Name = FString::Printf(TEXT("Placed_%u"), Choices.Next(100));
					break;
				}
				Log += TEXT("place ") + Class->GetName() + (Name.IsEmpty() ? FString() : TEXT(" --name ") + Name);
				if (!Name.IsEmpty())
				{
					if (Document.IsNameTaken(Name))
					{
						Log += TEXT("  (refused: the name is taken)\n");
						return;
					}
					Parameters.Name = FName(*Name);
					// With this mode a name clash makes the spawn return null instead of choosing
					// another name, and the log line below records that as a refusal.
					Parameters.NameMode = FActorSpawnParameters::ESpawnActorNameMode::Required_ReturnNull;
				}
				// Keeps a collision at the chosen spot from refusing or moving the actor.
				Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
				const FTransform Transform(FVector(float(Choices.Next(50)), float(Choices.Next(50)), 0.0f));
				AActor* Actor = Document.GetWorld()->SpawnActor(Class, &Transform, Parameters);
				Log += Actor ? TEXT(" -> ") + Actor->GetName() + TEXT("\n") : FString(TEXT("  (refused by the level)\n"));
			}

			FLevelDocument& Document;
			FEditChoices& Choices;
			TArray<FString> FileNames;
		};

		// The lines a save writes for each object, and its values, right after loading.
		struct FLoadedObject
		{
			// Another object of the same name later (an actor destroyed, another placed) is a new one.
			FWeakObjectPtr Object;
			TArray<FString> Lines;
			// Exported text by property name, used later to tell which values the edits changed.
			std::map<FString, FString> Values;
		};

		std::map<FString, FString> ValuesOf(const UObject* Object)
		{
			std::map<FString, FString> Values;
			for (TFieldIterator<FProperty> It(Object->GetClass()); It; ++It)
			{
				// These are the flags ExportElement passes, so properties that the engine would
				// not export with them stay out of the comparison.
				if (It->ShouldPort(PPF_Delimited | PPF_ExportsNotFullyQualified | PPF_Copy))
				{
					Values[It->GetName()] = ExportWhole(Object, *It);
				}
			}
			return Values;
		}

		FString Report(const FString& What, const FEditRun& Run, const FString& Input, const FString& Save)
		{
			return What + TEXT("\n---- edits ----\n") + Run.Log + TEXT("---- level ----\n") + Input + TEXT("\n---- save ----\n") + Save;
		}
	} // namespace

	bool CheckLevelEdits(const FString& Text, FEditChoices& Choices, int32 MaxEdits, FString& OutFailure)
	{
		TArray<FLevelTextMessage> Messages;
		TUniquePtr<FLevelDocument> Document = FLevelTextReader::Read(Text, TEXT("edit.t3d"), Messages);
		if (!Document)
		{
			return true;
		}
		std::map<FString, FLoadedObject> Loaded;
		for (const auto& Entry : ObjectsOf(*Document))
		{
			FLoadedObject& Object = Loaded[Entry.first];
			// Held weakly, so the snapshot does not keep a destroyed object alive.
			Object.Object = Entry.second;
			Object.Lines = FLevelTextWriter::GetPropertyLines(*Document, Entry.second);
			Object.Values = ValuesOf(Entry.second);
		}

		FEditRun Run(*Document, Choices, Text);
		Run.Edit(MaxEdits);

		const FString Save = FLevelTextWriter::Write(*Document);
		// Cleared so that a failed reread reports its own messages and not those of the first
		// load.
		Messages.Reset();
		TUniquePtr<FLevelDocument> Reread = FLevelTextReader::Read(Save, TEXT("save.t3d"), Messages);
		// Inside this function the lambda hides VaroFuzz::Fail. It fills OutFailure and returns
		// false instead of aborting, which leaves the stop to the caller.
		auto Fail = [&](const FString& What) {
			OutFailure = Report(What, Run, Text, Save);
			return false;
		};
		if (!Reread)
		{
			FString Errors;
			for (const FLevelTextMessage& Message : Messages)
			{
				Errors += Message.IsError() ? Message.ToString() + TEXT("\n") : FString();
			}
			return Fail(TEXT("the save does not read back:\n") + Errors);
		}

		const TArray<AActor*> Actors = Document->GetActors();
		const TArray<AActor*> ActorsRead = Reread->GetActors();
		// The counts come first because the loop below indexes both lists with the same number.
		if (Actors.Num() != ActorsRead.Num())
		{
			return Fail(FString::Printf(TEXT("%d actors edited, %d read back"), Actors.Num(), ActorsRead.Num()));
		}
		for (int32 Index = 0; Index < Actors.Num(); ++Index)
		{
			if (Actors[Index]->GetFName() != ActorsRead[Index]->GetFName() || Actors[Index]->GetClass() != ActorsRead[Index]->GetClass())
			{
				return Fail(FString::Printf(TEXT("actor %d is %s (%s) edited, %s (%s) read back"), Index, *Actors[Index]->GetName(),
					*Actors[Index]->GetClass()->GetName(), *ActorsRead[Index]->GetName(), *ActorsRead[Index]->GetClass()->GetName()));
			}
		}
		if (Document->GetNumKeptActorBlocks() != Reread->GetNumKeptActorBlocks())
		{
			return Fail(FString::Printf(TEXT("%d kept actor blocks edited, %d read back"), Document->GetNumKeptActorBlocks(),
				Reread->GetNumKeptActorBlocks()));
		}

		const std::map<FString, UObject*> Objects = ObjectsOf(*Document);
		const std::map<FString, UObject*> ObjectsRead = ObjectsOf(*Reread);
		for (const auto& Entry : Objects)
		{
			// A key can be missing even though the actors match, when one of their components did
			// not come back.
			auto Found = ObjectsRead.find(Entry.first);
			if (Found == ObjectsRead.end())
			{
				return Fail(TEXT("no ") + Entry.first + TEXT(" read back"));
			}
			if (Document->IsHeldByKeptText(Entry.second) || Reread->IsHeldByKeptText(Found->second))
			{
				continue; // its values are the kept text's, which the engine reads and the host does not
			}
			const std::map<FString, FString> Values = ValuesOf(Entry.second);
			const std::map<FString, FString> ValuesRead = ValuesOf(Found->second);
			for (const auto& Value : Values)
			{
				auto Read = ValuesRead.find(Value.first);
				if (Read == ValuesRead.end() || Read->second != Value.second)
				{
					return Fail(FString::Printf(TEXT("%s.%s is %s edited, %s read back"), *Entry.first, *Value.first, *Value.second,
						Read == ValuesRead.end() ? TEXT("(nothing)") : *Read->second));
				}
			}

			auto Before = Loaded.find(Entry.first);
			// The weak pointer gives null once the object is gone, so a later actor that reuses
			// the name differs here and skips the line check. Its values have been compared above
			// all the same.
			if (Before == Loaded.end() || Before->second.Object.Get() != Entry.second)
			{
				continue; // made by the edits
			}
			const TArray<FString> LinesRead = FLevelTextWriter::GetPropertyLines(*Reread, Found->second);
			// Looking up an object that no edit targeted adds an empty set, so nothing of it is
			// excused.
			const std::set<FString>& EditedProperties = Run.Edited[Entry.first];
			for (const FString& Line : Before->second.Lines)
			{
				const FString Property = PropertyNameOfLine(Line);
				auto ValueAtLoad = Before->second.Values.find(Property);
				const bool bKnown = ValueAtLoad != Before->second.Values.end();
				// Take a line Count=3. If Count was targeted, or now exports as something else,
				// perhaps through a call, the line may change; otherwise the same line must be in
				// the reread object. A name that is no known property gets no such excuse.
				// Values.at finds the name because this is the object of the snapshot, with the
				// same class and so the same exported properties.
				if (bKnown && (EditedProperties.count(Property) || Values.at(Property) != ValueAtLoad->second))
				{
					continue;
				}
				// The line has to match as a whole, but its position among the others does not
				// matter here.
				if (!LinesRead.Contains(Line))
				{
					return Fail(TEXT("the line '") + Line + TEXT("' of ") + Entry.first + TEXT(" is lost"));
				}
			}
		}

		const FString SaveAgain = FLevelTextWriter::Write(*Reread);
		// Comparing the full text also covers what the checks above pass over, such as the order
		// of the lines within an object.
		if (SaveAgain != Save)
		{
			return Fail(TEXT("saving what was read back changes it:\n") + SaveAgain);
		}
		return true;
	}
} // namespace VaroFuzz
