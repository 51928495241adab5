// Any bytes read as a level file give either an error or a document, never a crash. A failed read
// carries an error and leaves no object behind; a document, once destroyed and collected, leaves
// nothing either, so memory stays flat over millions of runs.
#include "FuzzSupport.h"
#include "SampleLevels.h"

#include "Host/LevelText.h"

#include "GameFramework/Actor.h"

namespace
{
	VaroFuzz::FLiveObjects LiveObjects;

	bool HasError(const TArray<FLevelTextMessage>& Messages)
	{
		return Messages.ContainsByPredicate([](const FLevelTextMessage& Message) { return Message.IsError(); });
	}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*Argc*/, char*** /*Argv*/)
{
	VaroFuzz::StartLevelFuzzing(LiveObjects);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const FString Text = VaroFuzz::BytesToText(Data, Size);
	TArray<FLevelTextMessage> Messages;
	TUniquePtr<FLevelDocument> Document = FLevelTextReader::Read(Text, TEXT("fuzz.t3d"), Messages);
	if (!Document)
	{
		if (!HasError(Messages))
		{
			VaroFuzz::Fail("the reader failed without an error", VaroFuzz::JoinMessages(Messages));
		}
		LiveObjects.CollectAndExpectBaseline("objects of a failed read are still alive");
		return 0;
	}
	if (HasError(Messages))
	{
		VaroFuzz::Fail("the reader returned a document and an error", VaroFuzz::JoinMessages(Messages));
	}
	// Touch what a caller touches first: every actor and its name.
	for (AActor* Actor : Document->GetActors())
	{
		if (!Actor || Document->FindActor(Actor->GetName()) == nullptr)
		{
			VaroFuzz::Fail("an actor of the document is not found by its name", Actor ? Actor->GetName() : FString(TEXT("(null)")));
		}
	}
	Document.Reset();
	LiveObjects.CollectAndExpectBaseline("objects of a destroyed document are still alive");
	return 0;
}
