// Any bytes give a document model, dumped as JSON, with no object made: the lexing of level text on
// its own (lines, blocks, headers, property lines), many times faster than a whole read. The dump is
// the same on a second look, and its brackets and quotes balance.
#include "FuzzSupport.h"

#include "Host/LevelText.h"

namespace
{
	// Brackets outside strings nest and close; every string ends.
	bool IsBalanced(const FString& Json)
	{
		TArray<TCHAR> Open;
		bool bInString = false;
		for (int32 Index = 0; Index < Json.Len(); ++Index)
		{
			const TCHAR Char = Json[Index];
			if (bInString)
			{
				if (Char == TEXT('\\'))
				{
					++Index;
				}
				else if (Char == TEXT('"'))
				{
					bInString = false;
				}
				else if (uint8(Char) < 0x20)
				{
					return false; // a control character is escaped
				}
				continue;
			}
			if (Char == TEXT('"'))
			{
				bInString = true;
			}
			else if (Char == TEXT('{') || Char == TEXT('['))
			{
				Open.Add(Char == TEXT('{') ? TEXT('}') : TEXT(']'));
			}
			else if (Char == TEXT('}') || Char == TEXT(']'))
			{
				if (Open.Num() == 0 || Open.Pop() != Char)
				{
					return false;
				}
			}
		}
		return !bInString && Open.Num() == 0;
	}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const FString Text = VaroFuzz::BytesToText(Data, Size);
	const FString Json = FLevelTextReader::DumpModel(Text, TEXT("fuzz.t3d"));
	if (!IsBalanced(Json))
	{
		VaroFuzz::Fail("the model's dump is not balanced JSON", Json.Left(2000));
	}
	if (FLevelTextReader::DumpModel(Text, TEXT("fuzz.t3d")) != Json)
	{
		VaroFuzz::Fail("the model of the same text differs between two reads", Json.Left(2000));
	}
	return 0;
}
