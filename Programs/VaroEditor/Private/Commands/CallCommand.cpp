#include "Commands/CallCommand.h"

#include "CommandArguments.h"
#include "Levels/LevelSession.h"
#include "TerminalText.h"
#include "TextConversion.h"

#include "GameFramework/Actor.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

#include <ostream>

namespace
{
	// The declaration an override (a Blueprint's event body) goes back to: its flags and metadata
	// say how the function may be called.
	const UFunction* GetDeclaration(const UFunction* Function)
	{
		while (const UFunction* Super = Function->GetSuperFunction())
		{
			Function = Super;
		}
		return Function;
	}

	bool TakesNothing(const UFunction* Function)
	{
		return Function->NumParms == 0;
	}

	// What a designer can run on a placed actor: an editor button (CallInEditor) or a function
	// Blueprints may call, on the instance, without arguments.
	bool IsCallable(const UFunction* Function)
	{
		const UFunction* Declaration = GetDeclaration(Function);
		const bool bExposed = Declaration->HasAnyFunctionFlags(FUNC_BlueprintCallable) || Declaration->HasMetaData(TEXT("CallInEditor"));
		return bExposed && TakesNothing(Function) && !Declaration->HasAnyFunctionFlags(EFunctionFlags(FUNC_Static | FUNC_Delegate));
	}

	std::string CallableNames(const UClass* Class)
	{
		TArray<FString> Seen;
		TArray<FString> Names;
		for (TFieldIterator<UFunction> It(Class); It; ++It)
		{
			const FString Name = It->GetName();
			if (Seen.Contains(Name))
			{
				continue; // an override, met before the function it overrides
			}
			Seen.Add(Name);
			if (IsCallable(*It))
			{
				Names.Add(Name);
			}
		}
		Names.Sort();
		return Names.Num() ? JoinNames(Names) : std::string("none");
	}

	std::string ParameterNames(const UFunction* Function)
	{
		TArray<FString> Names;
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			Names.Add(It->GetName());
		}
		return JoinNames(Names);
	}
} // namespace

const char* FCallCommand::GetHelp() const
{
	return "usage: varo-editor call LEVEL ACTOR FUNCTION\n"
		   "\n"
		   "Calls FUNCTION on the actor ACTOR of the level file LEVEL, as the editor's buttons do, and\n"
		   "saves the level: what the function spawned is saved with it, what it destroyed is gone\n"
		   "and references to it read None. FUNCTION takes no parameters and is an editor button\n"
		   "(CallInEditor) or callable from Blueprints, e.g. PreviewSpawnRule, ClearPreviewActor,\n"
		   "ClearPreviewTransform or ClearDebugLine on a spawner. Another name lists the callable ones.\n"
		   "\n" LEVEL_READ_OPTIONS_HELP LEVEL_SAVE_OPTIONS_HELP;
}

int FCallCommand::Run(const std::vector<std::string>& Args, FCommandContext& Context)
{
	FCommandArguments Arguments;
	std::string Error;
	FLevelSession Level(Context, GetName());
	if (!Arguments.Parse(Args, WithLevelSaveOptions(WithLevelReadOptions({})), Error) || !Arguments.CheckPositionalCount(3, 3, "LEVEL ACTOR FUNCTION", Error)
		|| !Level.TakeOptions(Arguments, Error))
	{
		return ReportError(Context, GetName(), Error, Exit_Usage);
	}
	const std::string& Path = Arguments.GetPositional()[0];
	const std::string& FunctionName = Arguments.GetPositional()[2];
	if (!PrepareLevelWork(Context, GetName()))
	{
		return Exit_Failure;
	}

	if (!Level.Load(Path))
	{
		return Exit_Failure;
	}
	AActor* Actor = Level.FindActorOrReport(Arguments.GetPositional()[1]);
	if (!Actor)
	{
		return Exit_Failure;
	}
	const std::string Callable = "; callable functions of " + ToStdString(Actor->GetClass()->GetName()) + ": "
		+ CallableNames(Actor->GetClass());
	// Looked up without adding to the name table: a typo is not a name.
	const FName Name(FunctionName.c_str(), FNAME_Find);
	UFunction* Function = Name.IsNone() ? nullptr : Actor->FindFunction(Name);
	if (!Function)
	{
		return ReportError(Context, GetName(), "no function '" + FunctionName + "' on " + ToStdString(Actor->GetName()) + Callable);
	}
	if (!TakesNothing(Function))
	{
		return ReportError(Context, GetName(),
			FunctionName + " takes parameters (" + ParameterNames(Function) + "), which 'call' cannot give" + Callable);
	}
	if (!IsCallable(Function))
	{
		return ReportError(Context, GetName(), FunctionName + " is not callable from the editor" + Callable);
	}

	const std::string ActorName = ToStdString(Actor->GetName());
	Actor->ProcessEvent(Function, nullptr);
	// Destroyed actors leave the level and the references to them turn None before the save.
	CollectGarbage(RF_NoFlags);
	if (!Level.Save(Path))
	{
		return Exit_Failure;
	}
	Context.Out << "called " << ToStdString(Function->GetName()) << " on " << EscapeForTerminal(ActorName) << "; " << Path << " has "
				<< Level.GetDocument().GetActors().Num() << " actors\n";
	return Exit_Success;
}
