/*
 * Adds one actor to a level file. Run settles everything it can from the arguments alone first
 * (location, name, length), then prepares level work, finds the class, loads the level, spawns
 * into its world and saves. The helpers above it parse and format text for Run. Each failure
 * returns before Save, so a refused placement does not reach the file.
 */
#include "Commands/PlaceCommand.h"

#include "CommandArguments.h"
#include "Levels/LevelSession.h"
#include "Levels/PlaceableClasses.h"
#include "TextConversion.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace
{
	// "X,Y,Z": three finite numbers.
	bool ParseLocation(const std::string& Text, FVector& Out)
	{
		// Lets the loop fill the three members by index; Out may be partly written when the parse
		// fails, so use it only after true.
		float* const Parts[] = {&Out.X, &Out.Y, &Out.Z};
		const char* Cursor = Text.c_str();
		for (int Index = 0; Index < 3; ++Index)
		{
			char* End = nullptr;
			const double Value = std::strtod(Cursor, &End);
			// End stays at Cursor when strtod finds no number, as in "1,,3"; the finite test turns
			// away "nan" and "inf", which strtod accepts.
			if (End == Cursor || !std::isfinite(Value))
			{
				return false;
			}
			*Parts[Index] = float(Value);
			Cursor = End;
			// Only the first two numbers need a comma after them, and the increment steps over it.
			// "1,2" fails here at Index 1, where the end of the text stands in the comma's place.
			if (Index < 2 && *Cursor++ != ',')
			{
				return false;
			}
		}
		// Refuses anything after the third number, such as "1,2,3,4" or a trailing space.
		return *Cursor == '\0';
	}

	// What an object name may not hold (the engine's rule: these end or split paths).
	bool IsValidActorName(const std::string& Name)
	{
		// "none" and "_4" make None too (letter case aside; a number without a plain part).
		return !Name.empty() && Name.find_first_of(" \t\r\n\"',/.:|&!~@#(){}[]=;^%$`") == std::string::npos
			&& !FName(UTF8_TO_TCHAR(Name.c_str())).IsNone();
	}

	std::string PlaceableNames()
	{
		TArray<FString> Names;
		for (const FPlaceableClass& Placeable : GetPlaceableClasses())
		{
			Names.Add(Placeable.ShortName);
		}
		return JoinNames(Names);
	}

	std::string LocationText(const FVector& Location)
	{
		// Huge coordinates can need more room than this; snprintf then cuts the text short and
		// still ends it with a null.
		char Buffer[96];
		std::snprintf(Buffer, sizeof(Buffer), "(%.1f, %.1f, %.1f)", Location.X, Location.Y, Location.Z);
		return Buffer;
	}
} // namespace

const char* FPlaceCommand::GetHelp() const
{
	return "usage: varo-editor place LEVEL CLASS [--name NAME] [--at X,Y,Z]\n"
		   "\n"
		   "Places an actor of CLASS in the level file LEVEL and saves it. CLASS is a class of the\n"
		   "game module by name (SquareSpawn) or path (/Script/VaroSystem.SquareSpawn), or a sample\n"
		   "Blueprint by name (BP_SquareFormation) or class path\n"
		   "(/Game/Blueprints/BP_SquareFormation.BP_SquareFormation_C). An unknown class lists the\n"
		   "classes that can be placed.\n"
		   "\n"
		   "  --name NAME   the actor's name (default: the class name and a number); an actor of\n"
		   "                that name must not exist yet\n"
		   "  --at X,Y,Z    where to place it (default 0,0,0); only for a class with a root\n"
		   "                component (the sample Blueprints have one; the native spawners\n"
		   "                BaseSpawn and SquareSpawn have none, so they keep no place)\n"
		   LEVEL_READ_OPTIONS_HELP LEVEL_SAVE_OPTIONS_HELP;
}

int FPlaceCommand::Run(const std::vector<std::string>& Args, FCommandContext& Context)
{
	FCommandArguments Arguments;
	std::string Error;
	FLevelSession Level(Context, GetName());
	if (!Arguments.Parse(Args, WithLevelSaveOptions(WithLevelReadOptions({{"--name", true}, {"--at", true}})), Error)
		|| !Arguments.CheckPositionalCount(2, 2, "LEVEL CLASS", Error) || !Level.TakeOptions(Arguments, Error))
	{
		return ReportError(Context, GetName(), Error, Exit_Usage);
	}
	FVector Location = FVector::ZeroVector;
	// Without --at, Location keeps the zero vector. A malformed value is a usage error, reported
	// before any level is touched.
	if (const std::string* At = Arguments.FindValue("--at"); At && !ParseLocation(*At, Location))
	{
		return ReportError(Context, GetName(), "--at expects X,Y,Z (three numbers), got '" + *At + "'", Exit_Usage);
	}
	const std::string* Name = Arguments.FindValue("--name");
	if (Name && !IsValidActorName(*Name))
	{
		return ReportError(Context, GetName(),
			"'" + *Name + "' is not a valid actor name (neither None nor '_' and a number alone, and no spaces, quotes or any of ,/.:|&!~@#(){}[]=;^%$`)", Exit_Usage);
	}
	// The length is counted in the engine's characters after conversion, not in UTF-8 bytes.
	// NAME_SIZE includes the terminator, so the longest name accepted is NAME_SIZE - 1.
	if (Name && ToFString(*Name).Len() >= NAME_SIZE)
	{
		size_t Cut = 32; // at a character's start
		// Bytes of the form 10xxxxxx continue a UTF-8 character, so step back to a lead byte. If a
		// three-byte character starts at byte 31, Cut goes from 32 to 31 and the quoted part
		// leaves that character out whole. Index 32 exists only because the name is known to be
		// long here.
		while (Cut > 0 && (static_cast<unsigned char>((*Name)[Cut]) & 0xC0) == 0x80)
		{
			--Cut;
		}
		return ReportError(Context, GetName(),
			"the name '" + Name->substr(0, Cut) + "...' is too long (" + std::to_string(ToFString(*Name).Len())
				+ " characters; a name has at most " + std::to_string(NAME_SIZE - 1) + ")",
			Exit_Usage);
	}
	const std::string& Path = Arguments.GetPositional()[0];
	const std::string& ClassName = Arguments.GetPositional()[1];
	if (!PrepareLevelWork(Context, GetName()))
	{
		return Exit_Failure;
	}

	UClass* Class = FindPlaceableClass(ToFString(ClassName));
	if (!Class)
	{
		return ReportError(Context, GetName(), "no placeable class '" + ClassName + "'; placeable classes: " + PlaceableNames());
	}
	if (!Level.Load(Path))
	{
		return Exit_Failure;
	}
	// Checked before spawning so the user learns why. A name can be taken though no actor bears
	// it, hence the second lookup to choose the message.
	if (Name && Level.GetDocument().IsNameTaken(ToFString(*Name)))
	{
		return ReportError(Context, GetName(),
			Level.GetDocument().FindActor(ToFString(*Name))
				? "an actor named '" + *Name + "' exists already in " + Path
				: "the name '" + *Name + "' is taken in " + Path + ": " + KeptNameReason + "; choose another");
	}

	FActorSpawnParameters Parameters;
	if (Name)
	{
		Parameters.Name = FName(Name->c_str());
		// Makes a name clash give a null actor instead of one under a different name; the null is
		// handled below.
		Parameters.NameMode = FActorSpawnParameters::ESpawnActorNameMode::Required_ReturnNull;
	}
	// Placed where asked, as the editor drops an actor, whatever is there already.
	Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	const FTransform Transform(Location);
	AActor* Actor = Level.GetWorld()->SpawnActor(Class, &Transform, Parameters);
	if (!Actor)
	{
		return ReportError(Context, GetName(), "the level refused to spawn an actor of " + ToStdString(Class->GetPathName()));
	}
	// An actor's place is its root component's; without one a level file keeps none.
	if (Arguments.FindValue("--at") && !Actor->GetRootComponent())
	{
		// The actor is already spawned here, but only in the loaded world; returning before Save
		// leaves the file as it was. The test is for the option itself, so even --at 0,0,0 is
		// refused.
		return ReportError(Context, GetName(),
			ToStdString(Class->GetName()) + " has no root component, so a level keeps no location for it; place it without --at");
	}
	if (!Level.Save(Path))
	{
		return Exit_Failure;
	}
	Context.Out << "placed " << ToStdString(Actor->GetName()) << " (" << ToStdString(Class->GetPathName()) << ")";
	if (Actor->GetRootComponent())
	{
		// Reads the place back from the actor rather than repeating the request.
		Context.Out << " at " << LocationText(Actor->GetActorLocation());
	}
	Context.Out << " in " << Path << '\n';
	return Exit_Success;
}
