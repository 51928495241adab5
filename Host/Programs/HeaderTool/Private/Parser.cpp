/*
 * Reads the token stream of one C++ header and fills a model with its reflected classes, structs,
 * enums and delegates, by recursive descent. A top-level loop hands a reflection macro to the
 * routine for its kind, which reads the specifiers and then the declaration behind them; classes
 * and structs share one member loop, and plain C++ is skipped. The routines share the tokenizer
 * and the model. A doc comment waits in the tokenizer until an item takes it, so the moment of
 * capture matters. Errors are thrown with a line number, and the include check runs last, once the
 * whole header has been read.
 */
#include "Parser.h"

#include "Diagnostics.h"
#include "ToolTip.h"

#include <algorithm>
#include <utility>

namespace HeaderTool
{
	namespace
	{
		bool IsTypeMacro(const FToken& Token)
		{
			return Token.IsIdentifier("UCLASS") || Token.IsIdentifier("USTRUCT") || Token.IsIdentifier("UENUM")
				|| Token.IsIdentifier("UINTERFACE") || Token.IsIdentifier("UDELEGATE");
		}

		bool IsMemberMacro(const FToken& Token)
		{
			return Token.IsIdentifier("UPROPERTY") || Token.IsIdentifier("UFUNCTION");
		}

		bool IsBodyMacro(const FToken& Token)
		{
			return Token.IsIdentifier("GENERATED_BODY") || Token.IsIdentifier("GENERATED_UCLASS_BODY")
				|| Token.IsIdentifier("GENERATED_USTRUCT_BODY") || Token.IsIdentifier("GENERATED_BODY_LEGACY")
				|| Token.IsIdentifier("GENERATED_UINTERFACE_BODY") || Token.IsIdentifier("GENERATED_IINTERFACE_BODY");
		}

		bool IsDynamicDelegateMacro(const FToken& Token)
		{
			// 16 is the length of "DECLARE_DYNAMIC_". ParseDelegate cuts off the same 16
			// characters, so the two places must change together. A shorter token compares unequal
			// rather than out of range.
			return Token.IsIdentifier() && Token.Text.compare(0, 16, "DECLARE_DYNAMIC_") == 0;
		}

		bool IsInnerMacro(const FToken& Token)
		{
			return Token.IsIdentifier("UMETA") || Token.IsIdentifier("UPARAM");
		}

		bool IsAccessKeyword(const FToken& Token)
		{
			return Token.IsIdentifier("public") || Token.IsIdentifier("protected") || Token.IsIdentifier("private");
		}

		bool IsApiMacro(const FToken& Token)
		{
			// The size test keeps the subtraction below from wrapping and asks for at least one
			// character before the suffix: "CORE_API" has 8 characters and is compared from index
			// 4, while a bare "_API" is refused.
			return Token.IsIdentifier() && Token.Text.size() > 4
				&& Token.Text.compare(Token.Text.size() - 4, 4, "_API") == 0;
		}

		// Catches declarations without a name. Keywords arrive as identifier tokens, so in
		// "unsigned int;" the last token "int" would otherwise pass for the member's name.
		bool IsBuiltinTypeKeyword(const std::string& Word)
		{
			static const char* const Keywords[] = {"void", "bool", "char", "short", "int", "long", "float", "double",
				"signed", "unsigned", "auto", "const", "volatile"};
			for (const char* Keyword : Keywords)
			{
				if (Word == Keyword)
				{
					return true;
				}
			}
			return false;
		}

		// Picks the message for a macro found where it cannot stand. Callers have already matched
		// a member, body or inner macro, so the last throw is reached for UPROPERTY and UFUNCTION.
		[[noreturn]] void ThrowOutsideReflectedType(const FToken& Token)
		{
			if (Token.IsIdentifier("UMETA"))
			{
				ThrowHeaderError(Token.Line, "UMETA(...) must follow an enumerator of a UENUM");
			}
			if (Token.IsIdentifier("UPARAM"))
			{
				ThrowHeaderError(Token.Line, "UPARAM(...) must be on a parameter of a UFUNCTION");
			}
			if (IsBodyMacro(Token))
			{
				ThrowHeaderError(Token.Line, Token.Text + "() must be inside a UCLASS or USTRUCT");
			}
			ThrowHeaderError(Token.Line, Token.Text + " must be inside a UCLASS or USTRUCT");
		}

		// Splits tokens at commas outside (), [] and {}.
		std::vector<std::vector<FToken>> SplitAtCommas(const std::vector<FToken>& Tokens)
		{
			// Starting with one item keeps Items.back() valid from the first token. Empty input
			// therefore gives one empty item, and "A, , B" gives three with an empty one in the
			// middle; ParseSpecifierList skips the empty ones. Angle brackets are not counted, so
			// the comma in "TMap<A, B>" splits.
			std::vector<std::vector<FToken>> Items(1);
			int Depth = 0;
			for (const FToken& Token : Tokens)
			{
				if (Token.IsSymbol("(") || Token.IsSymbol("[") || Token.IsSymbol("{"))
				{
					++Depth;
				}
				else if (Token.IsSymbol(")") || Token.IsSymbol("]") || Token.IsSymbol("}"))
				{
					--Depth;
				}
				else if (Depth == 0 && Token.IsSymbol(","))
				{
					Items.emplace_back();
					continue;
				}
				Items.back().push_back(Token);
			}
			return Items;
		}

		std::vector<std::string> Texts(const std::vector<FToken>& Tokens)
		{
			std::vector<std::string> Result;
			Result.reserve(Tokens.size());
			for (const FToken& Token : Tokens)
			{
				Result.push_back(Token.Text);
			}
			return Result;
		}

		// The type a parameter or return value has in the parameter struct: without a trailing '&'
		// and without top-level const. Sets bOutIsConst for top-level const and pointers to const.
		std::vector<std::string> StorageTypeOf(std::vector<std::string> Tokens, bool& bOutIsConst)
		{
			// Some traces: "const FString &" gives "FString" with the flag set; "const AActor *"
			// keeps its const and sets the flag; "AActor * const" gives "AActor *" with the flag
			// set; "int32 &" gives "int32" with the flag clear.
			if (!Tokens.empty() && Tokens.back() == "&")
			{
				Tokens.pop_back();
			}
			bOutIsConst = false;
			if (Tokens.empty())
			{
				return Tokens;
			}
			// For a pointer, a const in front belongs to the object pointed at and is part of the
			// type, so it must stay. The second form recognises "T * const", where the star is not
			// the last token.
			const bool bIsPointer = Tokens.back() == "*"
				|| (Tokens.size() >= 2 && Tokens.back() == "const" && Tokens[Tokens.size() - 2] == "*");
			const bool bHasLeadingConst = Tokens.front() == "const";
			if (Tokens.back() == "const")
			{
				Tokens.pop_back();
				bOutIsConst = true;
			}
			// The emptiness test is needed again because the step above may have removed the sole
			// token, and front() on an empty vector is undefined.
			if (!bIsPointer && !Tokens.empty() && Tokens.front() == "const")
			{
				Tokens.erase(Tokens.begin());
				bOutIsConst = true;
			}
			// The const stays in the tokens here; just the flag records that the target is const.
			if (bIsPointer && bHasLeadingConst)
			{
				bOutIsConst = true;
			}
			return Tokens;
		}

		// The ReturnValue parameter of a function or delegate whose return type Signature holds.
		FParamModel MakeReturnValue(const FFunctionModel& Signature, int Line)
		{
			FParamModel Return;
			Return.Name = "ReturnValue";
			Return.bIsReturnValue = true;
			Return.TypeTokens = Signature.ReturnTypeTokens;
			Return.TypeText = Signature.ReturnTypeText;
			// back() needs at least one token. ParseFunction calls this only for a non-empty
			// return type, and ParseDelegate only after it has refused empty arguments.
			Return.bIsReference = Return.TypeTokens.back() == "&";
			Return.StorageType = TypeText::Join(StorageTypeOf(Return.TypeTokens, Return.bIsConst));
			Return.Line = Line;
			return Return;
		}
	} // namespace

	FParser::FParser(FTokenizer& InTokenizer, FHeaderModel& OutModel)
		: Tokenizer(InTokenizer)
		, Model(OutModel)
	{
	}

	FToken FParser::NextStatementToken(bool& bKeepComment)
	{
		// Every statement and member starts with an empty comment buffer, unless the one before
		// stopped where this one's comment had already been read (bKeepComment).
		if (!bKeepComment)
		{
			Tokenizer.ClearPendingComment();
		}
		// Keeping the comment holds for one statement. Without this reset, a later statement would
		// inherit the comments of those before it.
		bKeepComment = false;
		return Tokenizer.Next();
	}

	// Runs until the end of the header. The flag carries one fact from a skipped statement to the
	// next round: that the skipper stopped at a type macro whose comment is already in the buffer.
	void FParser::Parse()
	{
		bool bKeepComment = false;
		while (true)
		{
			FToken Token = NextStatementToken(bKeepComment);
			if (Token.IsEnd())
			{
				break;
			}
			// Zero means that no reflected type has been seen yet, so only the first one sets the
			// line. CheckGeneratedInclude compares the include's position with it.
			if (IsTypeMacro(Token) && FirstTypeLine == 0)
			{
				FirstTypeLine = Token.Line;
			}
			if (Token.IsIdentifier("UCLASS"))
			{
				ParseClass(Token);
			}
			else if (Token.IsIdentifier("USTRUCT"))
			{
				ParseStruct(Token);
			}
			else if (Token.IsIdentifier("UENUM"))
			{
				ParseEnum(Token);
			}
			else if (Token.IsIdentifier("UINTERFACE"))
			{
				ParseClass(Token, true);
			}
			else if (Token.IsIdentifier("UDELEGATE"))
			{
				ThrowHeaderError(Token.Line, "UDELEGATE is not supported by this header tool");
			}
			else if (IsDynamicDelegateMacro(Token))
			{
				// IsTypeMacro does not match the delegate macros, so the first-type line has to be
				// set separately here; a delegate also needs the generated include in front of it.
				if (FirstTypeLine == 0)
				{
					FirstTypeLine = Token.Line;
				}
				ParseDelegate(Token);
			}
			else if (IsMemberMacro(Token) || IsBodyMacro(Token) || IsInnerMacro(Token))
			{
				ThrowOutsideReflectedType(Token);
			}
			else if (!Token.IsSymbol(";"))
			{
				bKeepComment = SkipTopLevelStatement(Token);
			}
		}
		// The list is taken after the loop, when the tokenizer has gone through the whole header,
		// because the check below must see includes that stand after the types as well.
		Model.Includes = Tokenizer.GetIncludes();
		CheckGeneratedInclude();
	}

	void FParser::CheckGeneratedInclude()
	{
		// Looks for the generated include by file name, makes sure nothing is included after it,
		// then decides from the model whether it is required. The order rule is tested first and
		// so applies even to a header without reflected types.
		const std::string Expected = Model.BaseName + ".generated.h";
		const FIncludeDirective* Generated = nullptr;
		for (const FIncludeDirective& Include : Model.Includes)
		{
			// This test stands before the name match, so it fires on the include after the match
			// and not on the match itself. A second copy of the generated include is refused the
			// same way.
			if (Generated != nullptr)
			{
				ThrowHeaderError(Include.Line, "'#include \"" + Expected
						+ "\"' must be the last #include of the header, but '#include "
						+ (Include.bIsQuoted ? "\"" + Include.Path + "\"" : "<" + Include.Path + ">")
						+ "' follows it");
			}
			// Only the part after the last slash counts: "Game/Foo.generated.h" is compared as
			// "Foo.generated.h", so the include may carry a folder.
			const size_t Slash = Include.Path.find_last_of('/');
			const std::string FileName = Slash == std::string::npos ? Include.Path : Include.Path.substr(Slash + 1);
			if (FileName == Expected)
			{
				Generated = &Include;
			}
		}
		// Without reflected types the include is optional; its line is still recorded if present,
		// and 0 stands for none.
		if (!Model.HasReflectedTypes())
		{
			Model.GeneratedIncludeLine = Generated != nullptr ? Generated->Line : 0;
			return;
		}
		if (Generated == nullptr && Model.Structs.empty() && Model.Classes.empty() && Model.Delegates.empty())
		{
			// Enums need nothing from the generated header: a header of UENUMs alone may leave it out.
			Model.GeneratedIncludeLine = 0;
			return;
		}
		if (Generated == nullptr)
		{
			ThrowHeaderError(FirstTypeLine,
				"Expected an include at the top of the header: '#include \"" + Expected + "\"'");
		}
		if (Generated->Line > FirstTypeLine)
		{
			ThrowHeaderError(Generated->Line,
				"'#include \"" + Expected + "\"' must come before the first reflected type (line "
					+ std::to_string(FirstTypeLine) + ")");
		}
		Model.GeneratedIncludeLine = Generated->Line;
	}

	// Returns the tokens between the macro's outer parentheses, nested ones included, and leaves
	// the tokenizer just behind the closing one. EndLine differs from Line when the arguments run
	// over several lines.
	FParser::FMacroArgs FParser::ReadMacroArgs(const FToken& Macro)
	{
		FMacroArgs Args;
		Args.Line = Macro.Line;
		const FToken Open = Tokenizer.Next();
		if (!Open.IsSymbol("("))
		{
			ThrowHeaderError(Macro.Line, "Expected '(' after " + Macro.Text);
		}
		int Depth = 1;
		while (true)
		{
			FToken Token = Tokenizer.Next();
			// Stopping at a semicolon or brace means a missing ')' is reported at the macro,
			// instead of the search running on through the declarations that follow.
			if (Token.IsEnd() || Token.IsSymbol(";") || Token.IsSymbol("{") || Token.IsSymbol("}"))
			{
				ThrowHeaderError(Macro.Line, "Unbalanced parentheses in " + Macro.Text + "(...)");
			}
			if (Token.IsSymbol("("))
			{
				// For "(meta=(A=1))" the depth goes 1, 2 at the inner '(', 1 at the inner ')',
				// which is stored like any other token, and 0 at the last ')', which ends the loop
				// and is not stored.
				++Depth;
			}
			else if (Token.IsSymbol(")") && --Depth == 0)
			{
				Args.EndLine = Token.Line;
				break;
			}
			Args.Tokens.push_back(std::move(Token));
		}
		return Args;
	}

	// ReadMacroArgs stops at the first balanced ')', so the surplus one in "UCLASS(A))" is still
	// waiting in the stream. Peeking leaves the next token in place for the caller.
	void FParser::RejectStrayParenthesis(const FToken& Macro)
	{
		if (Tokenizer.Peek().IsSymbol(")"))
		{
			ThrowHeaderError(Macro.Line, "Unbalanced parentheses in " + Macro.Text + "(...)");
		}
	}

	std::string FParser::SourceText(const std::vector<FToken>& Tokens) const
	{
		if (Tokens.empty())
		{
			return std::string();
		}
		// The text is cut straight from the header between the first and last token, which keeps
		// the spacing as written, such as "1 << 2". The tokens must be in source order.
		std::string Text(Tokenizer.GetText(Tokens.front().Begin, Tokens.back().End));
		// Comments inside a value are not part of it; collapse the text to its tokens' own spelling
		// when a comment or line break interrupts it.
		if (Text.find("/*") != std::string::npos || Text.find("//") != std::string::npos
			|| Text.find('\n') != std::string::npos)
		{
			Text.clear();
			for (size_t Index = 0; Index < Tokens.size(); ++Index)
			{
				if (Index > 0 && Tokens[Index].Begin > Tokens[Index - 1].End)
				{
					Text += ' ';
				}
				Text += Tokens[Index].Text;
			}
		}
		return Text;
	}

	std::string FParser::DecodeValue(const std::vector<FToken>& Tokens) const
	{
		// all_of is true for an empty list, hence the extra test below. Adjacent literals are
		// joined as C++ joins them, so "Foo" "Bar" gives FooBar; a value that mixes literals with
		// other tokens keeps its source spelling.
		const bool bAllStrings = std::all_of(Tokens.begin(), Tokens.end(), [](const FToken& T) { return T.IsString(); });
		if (bAllStrings && !Tokens.empty())
		{
			std::string Result;
			for (const FToken& Token : Tokens)
			{
				Result += DecodeStringLiteral(Token.Text);
			}
			return Result;
		}
		return SourceText(Tokens);
	}

	// Sorts the arguments of a macro into two lists. "A" becomes a specifier without value, "A=X"
	// one with the value X, "A=(X, Y)" one with two values, and "meta=(K=V)" adds K to the
	// metadata instead. With bIsMetaOnly, as for UMETA, the top-level items are metadata keys
	// themselves.
	FSpecifierList FParser::ParseSpecifierList(const FMacroArgs& Args, const std::string& MacroName, bool bIsMetaOnly)
	{
		FSpecifierList List;
		const auto ParseMetaItem = [this, &List, &MacroName](const std::vector<FToken>& Item) {
			// front() requires a non-empty item; both callers of this lambda skip empty ones
			// first.
			if (!Item.front().IsIdentifier())
			{
				ThrowHeaderError(Item.front().Line,
					"Expected a metadata key in " + MacroName + "(...), found '" + Item.front().Text + "'");
			}
			FMetaEntry Entry;
			Entry.Key = Item.front().Text;
			Entry.Line = Item.front().Line;
			if (Item.size() > 1)
			{
				if (!Item[1].IsSymbol("="))
				{
					ThrowHeaderError(Item[1].Line, "Expected '=' or ',' after metadata key '" + Entry.Key + "'");
				}
				// "Key=" with nothing behind it gives an empty value here, whereas a specifier
				// written that way is an error further down.
				Entry.Value = DecodeValue(std::vector<FToken>(Item.begin() + 2, Item.end()));
			}
			List.Meta.push_back(std::move(Entry));
		};

		for (const std::vector<FToken>& Item : SplitAtCommas(Args.Tokens))
		{
			if (Item.empty())
			{
				continue;
			}
			if (bIsMetaOnly)
			{
				ParseMetaItem(Item);
				continue;
			}
			const FToken& Key = Item.front();
			if (!Key.IsIdentifier())
			{
				ThrowHeaderError(Key.Line, "Expected a specifier in " + MacroName + "(...), found '" + Key.Text + "'");
			}
			FSpecifier Specifier;
			Specifier.Key = Key.Text;
			Specifier.Line = Key.Line;
			if (Item.size() == 1)
			{
				List.Specifiers.push_back(std::move(Specifier));
				continue;
			}
			if (!Item[1].IsSymbol("="))
			{
				ThrowHeaderError(Item[1].Line, "Expected '=' or ',' after '" + Key.Text + "' in " + MacroName + "(...)");
			}
			const std::vector<FToken> Value(Item.begin() + 2, Item.end());
			if (Value.empty())
			{
				ThrowHeaderError(Key.Line, "Missing value after '" + Key.Text + "=' in " + MacroName + "(...)");
			}
			// The opening and closing parentheses are different tokens, so the value has at least
			// two of them and the range for Inner below is valid, though it may be empty.
			const bool bIsList = Value.front().IsSymbol("(") && Value.back().IsSymbol(")");
			const std::vector<FToken> Inner = bIsList ? std::vector<FToken>(Value.begin() + 1, Value.end() - 1) : Value;
			if (EqualsIgnoreCase(Key.Text, "meta"))
			{
				if (!bIsList)
				{
					ThrowHeaderError(Key.Line, "Expected meta=(Key=Value, ...) in " + MacroName + "(...)");
				}
				// Several meta lists in one macro add up, since they append to the same vector.
				// Nothing is checked for repeated keys here.
				for (const std::vector<FToken>& MetaItem : SplitAtCommas(Inner))
				{
					if (!MetaItem.empty())
					{
						ParseMetaItem(MetaItem);
					}
				}
				continue;
			}
			// The flag is separate from the values because "A=()" has a value but leaves the list
			// empty.
			Specifier.bHasValue = true;
			if (bIsList)
			{
				for (const std::vector<FToken>& ListItem : SplitAtCommas(Inner))
				{
					if (!ListItem.empty())
					{
						Specifier.Values.push_back(DecodeValue(ListItem));
					}
				}
			}
			else
			{
				Specifier.Values.push_back(DecodeValue(Value));
			}
			List.Specifiers.push_back(std::move(Specifier));
		}
		return List;
	}

	// Takes the pending comment for the item being parsed. Callers choose the moment, and with it
	// how much of the text read so far belongs to the item: a class takes it after its specifiers,
	// a struct or enum at the '{', a property after its name, a function after its parameters.
	FCommentCapture FParser::CaptureComment(bool bHasExplicitToolTip)
	{
		FCommentCapture Capture;
		if (bHasExplicitToolTip)
		{
			// An explicit ToolTip wins: the comment is neither used nor consumed.
			Capture.bIsSuppressed = true;
			return Capture;
		}
		Capture.Raw = Tokenizer.GetPendingComment();
		Capture.ToolTip = FormatToolTip(Capture.Raw);
		// The buffer is emptied only when the comment produced a tooltip, so that the same text
		// does not also describe a later item. A comment that formats to nothing stays pending.
		if (!Capture.ToolTip.empty())
		{
			Tokenizer.ClearPendingComment();
		}
		return Capture;
	}

	// Passes over one plain C++ statement, starting with the token the caller has already read. It
	// returns true only when it stops at a type macro and puts it back: the comment of that type
	// is in the buffer by then, and the caller must not clear it.
	bool FParser::SkipTopLevelStatement(FToken Token)
	{
		int Depth = 0;
		while (true)
		{
			if (Token.IsEnd())
			{
				return false;
			}
			if (IsTypeMacro(Token))
			{
				if (Depth == 0)
				{
					// A macro without a semicolon in front: the reflected type starts here.
					Tokenizer.Unget(std::move(Token));
					return true;
				}
				// Reached when the macro stands inside parentheses or brackets, where no type can
				// start.
				ThrowHeaderError(Token.Line, Token.Text + " must be at global scope");
			}
			if (IsMemberMacro(Token) || IsBodyMacro(Token) || IsInnerMacro(Token))
			{
				ThrowOutsideReflectedType(Token);
			}
			if (Token.IsSymbol("(") || Token.IsSymbol("["))
			{
				++Depth;
			}
			else if ((Token.IsSymbol(")") || Token.IsSymbol("]")) && Depth > 0)
			{
				--Depth;
			}
			else if (Token.IsSymbol("{"))
			{
				// A block outside parentheses ends the statement, as for a function or a
				// namespace. The ';' after a plain class is then read by Parse as an empty
				// statement. A block inside parentheses, such as a lambda argument, does not end
				// it. Reflection macros inside the block are errors, which is what keeps reflected
				// types out of namespaces.
				SkipBlock(Token, true);
				if (Depth == 0)
				{
					return false;
				}
			}
			else if (Token.IsSymbol("}"))
			{
				ThrowHeaderError(Token.Line, "Unbalanced braces: unexpected '}'");
			}
			else if (Depth == 0 && Token.IsSymbol(";"))
			{
				return false;
			}
			Token = Tokenizer.Next();
		}
	}

	// Expects that the opening brace has been read, so the depth starts at 1, and returns with the
	// matching closing brace consumed. Bodies of members of reflected types pass false and are not
	// searched for macros; blocks at top level pass true.
	void FParser::SkipBlock(const FToken& OpenBrace, bool bRejectReflection)
	{
		int Depth = 1;
		while (true)
		{
			const FToken Token = Tokenizer.Next();
			if (Token.IsEnd())
			{
				ThrowHeaderError(OpenBrace.Line, "Unbalanced braces: the '{' on this line is never closed");
			}
			if (bRejectReflection)
			{
				if (IsTypeMacro(Token))
				{
					ThrowHeaderError(Token.Line, Token.Text + " must be at global scope, not inside a namespace or another type");
				}
				if (IsMemberMacro(Token) || IsBodyMacro(Token) || IsInnerMacro(Token))
				{
					ThrowOutsideReflectedType(Token);
				}
			}
			if (Token.IsSymbol("{"))
			{
				++Depth;
			}
			else if (Token.IsSymbol("}") && --Depth == 0)
			{
				return;
			}
		}
	}

	// Reads the keyword, an optional export macro and the name, in that order, and leaves the
	// tokenizer behind the name. OutApiMacro is left untouched when there is no such macro. At the
	// end of the header the error points to the macro's line.
	FToken FParser::ReadTypeName(const FToken& Macro, const std::string& Keyword, std::string& OutApiMacro)
	{
		FToken Token = Tokenizer.Next();
		if (!Token.IsIdentifier(Keyword))
		{
			ThrowHeaderError(Token.IsEnd() ? Macro.Line : Token.Line, "Expected '" + Keyword + "' after " + Macro.Text + "(...)");
		}
		Token = Tokenizer.Next();
		if (IsApiMacro(Token))
		{
			OutApiMacro = Token.Text;
			Token = Tokenizer.Next();
		}
		if (!Token.IsIdentifier())
		{
			ThrowHeaderError(Token.Line, "Expected the " + Keyword + " name after '" + Keyword + "'");
		}
		return Token;
	}

	// Token goes in as the ':' or ',' before the base and comes out as the token that ended it,
	// which the caller must inspect: ',' means another base, '{' the body, and anything else is an
	// error there.
	std::string FParser::ReadBaseType(FToken& Token, const std::string& Keyword, const std::string& TypeName)
	{
		Token = Tokenizer.Next();
		while (IsAccessKeyword(Token) || Token.IsIdentifier("virtual"))
		{
			Token = Tokenizer.Next();
		}
		std::vector<std::string> BaseTokens;
		int Angle = 0;
		// Angle brackets are counted so that a comma between template arguments does not end the
		// base: "public TBase<A, B>, public IFoo" stops at the second comma. A ';' stops the loop
		// at any depth, so an unclosed '<' cannot run on through the body.
		while (!Token.IsEnd() && !(Angle == 0 && (Token.IsSymbol(",") || Token.IsSymbol("{"))) && !Token.IsSymbol(";"))
		{
			if (Token.IsSymbol("<"))
			{
				++Angle;
			}
			else if (Token.IsSymbol(">"))
			{
				--Angle;
			}
			BaseTokens.push_back(Token.Text);
			Token = Tokenizer.Next();
		}
		if (BaseTokens.empty())
		{
			ThrowHeaderError(Token.Line, "Expected a base " + Keyword + " after ':' in " + Keyword + " '" + TypeName + "'");
		}
		return TypeText::Join(BaseTokens);
	}

	// Shared by classes and structs. One of Body.Class and Body.Struct must be set, since the line
	// of the body macro is read through it. ParseBody consumes the closing brace, so a ';' must
	// come next.
	void FParser::ParseTypeBody(FBodyContext& Body, const FToken& OpenBrace, int NameLine)
	{
		const bool bIsClass = Body.Class != nullptr;
		Body.OpenLine = OpenBrace.Line;
		ParseBody(Body);

		const FToken Token = Tokenizer.Next();
		if (!Token.IsSymbol(";"))
		{
			ThrowHeaderError(Token.Line, std::string("Expected ';' after the body of ") + (bIsClass ? "class '" : "struct '")
				+ Body.TypeName + "'");
		}
		// Can be tested only after the body has been read, as the macro may stand anywhere in it.
		// Zero means that ParseGeneratedBody never ran for this type.
		const int GeneratedBodyLine = bIsClass ? Body.Class->GeneratedBodyLine : Body.Struct->GeneratedBodyLine;
		if (GeneratedBodyLine == 0)
		{
			ThrowHeaderError(NameLine, std::string(bIsClass ? "Class '" : "Struct '") + Body.TypeName + "' has no GENERATED_BODY()");
		}
	}

	void FParser::ParseClass(const FToken& Macro, bool bIsInterface)
	{
		const FMacroArgs Args = ReadMacroArgs(Macro);
		// The model is built in a local and moved into Model at the end, so an error on the way
		// leaves no half-read class behind.
		FClassModel Class;
		Class.Line = Macro.Line;
		Class.EndLine = Args.EndLine;
		Class.bIsInterface = bIsInterface;
		Class.Specifiers = ParseSpecifierList(Args, bIsInterface ? "UINTERFACE" : "UCLASS", false);
		// The class comment is taken right after the specifiers.
		Class.Comment = CaptureComment(Class.Specifiers.HasMetaKey("ToolTip"));
		// This peeks at the next token, so it stays behind the capture above, which is meant to
		// end at the specifiers.
		RejectStrayParenthesis(Macro);

		FToken Token = ReadTypeName(Macro, "class", Class.ApiMacro);
		Class.Name = Token.Text;
		const int NameLine = Token.Line;
		if (!TypeText::IsObjectClassName(Class.Name))
		{
			ThrowHeaderError(NameLine, "Class '" + Class.Name + "' needs the prefix 'U' or 'A' (then an upper-case letter)");
		}
		Token = Tokenizer.Next();
		if (Token.IsIdentifier("final"))
		{
			Token = Tokenizer.Next();
		}
		if (Token.IsSymbol(":"))
		{
			bool bIsFirstBase = true;
			while (true)
			{
				// The bases are all read so that the loop arrives at the '{', but only the first
				// is kept as the super class. Interfaces listed after it are not recorded.
				std::string BaseName = ReadBaseType(Token, "class", Class.Name);
				if (bIsFirstBase)
				{
					Class.SuperName = std::move(BaseName);
					bIsFirstBase = false;
				}
				if (!Token.IsSymbol(","))
				{
					break;
				}
			}
		}
		if (!Token.IsSymbol("{"))
		{
			ThrowHeaderError(Token.IsEnd() ? NameLine : Token.Line, "Expected '{' to open the body of class '" + Class.Name + "'");
		}
		if (Class.SuperName.empty())
		{
			ThrowHeaderError(NameLine, "Class '" + Class.Name + "' must derive from UObject or one of its subclasses");
		}

		FBodyContext Body;
		Body.TypeName = Class.Name;
		// Members before the first access keyword of a C++ class are private. ParseBody updates
		// this value as it meets keywords and the body macro.
		Body.Access = EAccess::Private;
		Body.Class = &Class;
		ParseTypeBody(Body, Token, NameLine);
		if (bIsInterface)
		{
			if (Class.SuperName != "UInterface")
			{
				ThrowHeaderError(NameLine, "UINTERFACE class '" + Class.Name + "' must derive from UInterface");
			}
			// These lists are filled by ParseTypeBody, so the test has to come after it.
			if (!Class.Properties.empty() || !Class.Functions.empty())
			{
				ThrowHeaderError(NameLine, "UINTERFACE class '" + Class.Name
						+ "' cannot have UPROPERTYs or UFUNCTIONs; they belong in the interface class I" + Class.GetNameWithoutPrefix());
			}
			ParseInterfaceClass(Class);
		}
		Model.Classes.push_back(std::move(Class));
	}

	// Reads the native half of an interface. The name is derived from the U class, so UDamageable
	// requires IDamageable. Bases are passed over, members are skipped, and what is kept is the
	// name, the export macro and the lines of the body macro.
	void FParser::ParseInterfaceClass(FClassModel& Class)
	{
		const std::string Expected = "I" + Class.GetNameWithoutPrefix();
		Tokenizer.ClearPendingComment();
		FToken Token = Tokenizer.Next();
		if (!Token.IsIdentifier("class"))
		{
			ThrowHeaderError(Token.IsEnd() ? Class.Line : Token.Line,
				"Expected the interface class 'class " + Expected + "' after UINTERFACE class '" + Class.Name + "'");
		}
		Token = Tokenizer.Next();
		if (IsApiMacro(Token))
		{
			Class.InterfaceApiMacro = Token.Text;
			Token = Tokenizer.Next();
		}
		if (!Token.IsIdentifier(Expected))
		{
			ThrowHeaderError(Token.Line, "Expected the interface class '" + Expected + "' after UINTERFACE class '" + Class.Name
					+ "', found '" + Token.Text + "'");
		}
		Class.InterfaceName = Token.Text;
		const int NameLine = Token.Line;
		Token = Tokenizer.Next();
		if (Token.IsSymbol(":"))
		{
			while (!Token.IsEnd() && !Token.IsSymbol("{") && !Token.IsSymbol(";"))
			{
				Token = Tokenizer.Next();
			}
		}
		if (!Token.IsSymbol("{"))
		{
			ThrowHeaderError(Token.IsEnd() ? NameLine : Token.Line, "Expected '{' to open the body of interface '" + Expected + "'");
		}
		const int OpenLine = Token.Line;
		// Plain C++ members only; the body macro is noted.
		FClassModel Scratch;
		// SkipMember reports constructors and function names to Body.Class. The scratch model
		// catches them, so they do not mix with those of the U class, and is dropped on return.
		FBodyContext Body;
		Body.TypeName = Expected;
		Body.Class = &Scratch;
		Body.OpenLine = OpenLine;
		while (true)
		{
			Tokenizer.ClearPendingComment();
			Token = Tokenizer.Next();
			if (Token.IsEnd())
			{
				ThrowHeaderError(OpenLine, "Unbalanced braces: the body of '" + Expected + "' is never closed");
			}
			if (Token.IsSymbol("}"))
			{
				break;
			}
			if (Token.IsSymbol(";"))
			{
				continue;
			}
			// The ':' is only peeked at, so an access keyword without one falls through to
			// SkipMember instead of losing a token.
			if (IsAccessKeyword(Token) && Tokenizer.Peek().IsSymbol(":"))
			{
				Tokenizer.Next();
				continue;
			}
			if (IsBodyMacro(Token))
			{
				if (Class.InterfaceGeneratedBodyLine != 0)
				{
					ThrowHeaderError(Token.Line, "'" + Expected + "' has more than one " + Token.Text + "()");
				}
				if (!Token.IsIdentifier("GENERATED_BODY"))
				{
					ThrowHeaderError(Token.Line, Token.Text + "() is not supported by this header tool; use GENERATED_BODY()");
				}
				const FMacroArgs Args = ReadMacroArgs(Token);
				Class.InterfaceGeneratedBodyLine = Token.Line;
				Class.InterfaceGeneratedBodyEndLine = Args.EndLine;
				continue;
			}
			if (IsMemberMacro(Token))
			{
				ThrowHeaderError(Token.Line, Token.Text + " in interface '" + Expected
						+ "' is not supported by this header tool; declare plain virtual functions");
			}
			if (IsTypeMacro(Token) || IsInnerMacro(Token) || IsDynamicDelegateMacro(Token))
			{
				ThrowHeaderError(Token.Line, Token.Text + " cannot be used inside interface '" + Expected + "'");
			}
			// The result is not needed here. It tells a caller to keep the pending comment, and no
			// member of the interface class takes one.
			SkipMember(Token, Body);
		}
		Token = Tokenizer.Next();
		if (!Token.IsSymbol(";"))
		{
			ThrowHeaderError(Token.Line, "Expected ';' after the body of interface '" + Expected + "'");
		}
		// Like ParseTypeBody for other types, this waits until the body has ended, as the macro
		// may be anywhere in it.
		if (Class.InterfaceGeneratedBodyLine == 0)
		{
			ThrowHeaderError(NameLine, "Interface '" + Expected + "' has no GENERATED_BODY()");
		}
	}

	// Works like ParseClass, with these differences: one base at most, public access at the start,
	// and the comment taken at the '{' instead of after the specifiers.
	void FParser::ParseStruct(const FToken& Macro)
	{
		const FMacroArgs Args = ReadMacroArgs(Macro);
		FStructModel Struct;
		Struct.Line = Macro.Line;
		Struct.Specifiers = ParseSpecifierList(Args, "USTRUCT", false);
		RejectStrayParenthesis(Macro);

		FToken Token = ReadTypeName(Macro, "struct", Struct.ApiMacro);
		Struct.Name = Token.Text;
		const int NameLine = Token.Line;
		if (Struct.Name.size() < 2 || Struct.Name[0] != 'F')
		{
			ThrowHeaderError(NameLine, "Struct '" + Struct.Name + "' needs the prefix 'F'");
		}
		Token = Tokenizer.Next();
		if (Token.IsIdentifier("final"))
		{
			Token = Tokenizer.Next();
		}
		if (Token.IsSymbol(":"))
		{
			std::string BaseName = ReadBaseType(Token, "struct", Struct.Name);
			// ReadBaseType leaves the token that ended the base here, so a comma means that a
			// second base follows.
			if (Token.IsSymbol(","))
			{
				ThrowHeaderError(Token.Line, "Struct '" + Struct.Name + "' may have one base struct only");
			}
			Struct.SuperName = std::move(BaseName);
		}
		if (!Token.IsSymbol("{"))
		{
			ThrowHeaderError(Token.IsEnd() ? NameLine : Token.Line, "Expected '{' to open the body of struct '" + Struct.Name + "'");
		}
		// The struct comment is taken after the name and base list, at the '{'.
		Struct.Comment = CaptureComment(Struct.Specifiers.HasMetaKey("ToolTip"));

		FBodyContext Body;
		Body.TypeName = Struct.Name;
		Body.Access = EAccess::Public;
		Body.Struct = &Struct;
		ParseTypeBody(Body, Token, NameLine);
		Model.Structs.push_back(std::move(Struct));
	}

	// Accepts "enum class EFoo : uint8 {...};", a plain "enum EFoo : uint8 {...};" and the
	// namespaced form. In the namespaced form Name holds the namespace and InnerName the enum
	// inside it.
	void FParser::ParseEnum(const FToken& Macro)
	{
		const FMacroArgs Args = ReadMacroArgs(Macro);
		FEnumModel Enum;
		Enum.Line = Macro.Line;
		Enum.Specifiers = ParseSpecifierList(Args, "UENUM", false);
		RejectStrayParenthesis(Macro);

		FToken Token = Tokenizer.Next();
		bool bIsNamespaced = false;
		if (Token.IsIdentifier("namespace"))
		{
			// namespace EFoo { enum Type { ... }; }: the enum is named after the namespace.
			bIsNamespaced = true;
			Token = Tokenizer.Next();
			if (!Token.IsIdentifier())
			{
				ThrowHeaderError(Token.IsEnd() ? Macro.Line : Token.Line, "Expected the namespace name after 'namespace'");
			}
			Enum.Name = Token.Text;
			Token = Tokenizer.Next();
			if (!Token.IsSymbol("{"))
			{
				ThrowHeaderError(Token.IsEnd() ? Macro.Line : Token.Line, "Expected '{' to open namespace '" + Enum.Name + "'");
			}
			Token = Tokenizer.Next();
		}
		if (!Token.IsIdentifier("enum"))
		{
			ThrowHeaderError(Token.IsEnd() ? Macro.Line : Token.Line,
				bIsNamespaced ? "Expected 'enum Type' inside namespace '" + Enum.Name + "'" : std::string("Expected 'enum' after UENUM(...)"));
		}
		Token = Tokenizer.Next();
		Enum.CppForm = bIsNamespaced ? ECppForm::Namespaced : ECppForm::Regular;
		if (Token.IsIdentifier("class") || Token.IsIdentifier("struct"))
		{
			if (bIsNamespaced)
			{
				ThrowHeaderError(Token.Line, "The enum inside namespace '" + Enum.Name + "' must be a plain 'enum Type'");
			}
			Enum.CppForm = ECppForm::EnumClass;
			Token = Tokenizer.Next();
		}
		if (!Token.IsIdentifier())
		{
			ThrowHeaderError(Token.Line, "Expected the enum name after 'enum'");
		}
		if (bIsNamespaced)
		{
			Enum.InnerName = Token.Text;
		}
		else
		{
			Enum.Name = Token.Text;
		}
		const int NameLine = Token.Line;
		Token = Tokenizer.Next();
		if (Token.IsSymbol(":"))
		{
			std::vector<std::string> TypeTokens;
			Token = Tokenizer.Next();
			while (!Token.IsEnd() && !Token.IsSymbol("{") && !Token.IsSymbol(";"))
			{
				TypeTokens.push_back(Token.Text);
				Token = Tokenizer.Next();
			}
			Enum.UnderlyingType = TypeText::Join(TypeTokens);
		}
		if (!Token.IsSymbol("{"))
		{
			ThrowHeaderError(Token.IsEnd() ? NameLine : Token.Line, "Expected '{' to open the body of enum '" + Enum.Name + "'");
		}
		// Only the namespaced form may leave out its underlying type.
		if (Enum.UnderlyingType.empty() && !bIsNamespaced)
		{
			ThrowHeaderError(NameLine, "UENUM '" + Enum.Name + "' needs an underlying type ('enum class " + Enum.Name + " : uint8')");
		}
		const int OpenLine = Token.Line;
		// The enum comment is taken at its '{'.
		Enum.Comment = CaptureComment(Enum.Specifiers.HasMetaKey("ToolTip"));

		while (true)
		{
			Token = Tokenizer.Next();
			if (Token.IsEnd())
			{
				ThrowHeaderError(OpenLine, "Unbalanced braces: the body of enum '" + Enum.Name + "' is never closed");
			}
			if (Token.IsSymbol("}"))
			{
				break;
			}
			// Reflection macros are identifiers too, so they have to be refused by hand. Otherwise
			// a UMETA without an enumerator in front would be stored as an enumerator called
			// UMETA.
			if (!Token.IsIdentifier() || IsTypeMacro(Token) || IsMemberMacro(Token) || IsInnerMacro(Token))
			{
				ThrowHeaderError(Token.Line, "Expected an enumerator in enum '" + Enum.Name + "', found '" + Token.Text + "'");
			}
			FEnumeratorModel Enumerator;
			Enumerator.Name = Token.Text;
			Enumerator.Line = Token.Line;
			for (const FEnumeratorModel& Existing : Enum.Enumerators)
			{
				if (Existing.Name == Enumerator.Name)
				{
					ThrowHeaderError(Token.Line, "Enumerator '" + Enumerator.Name + "' is declared twice in enum '" + Enum.Name + "'");
				}
			}
			// The enumerator's comment is taken right after its name. An explicit UMETA(ToolTip) comes
			// later and replaces the formatted comment.
			Enumerator.Comment = CaptureComment(false);

			Token = Tokenizer.Next();
			if (Token.IsSymbol("="))
			{
				std::vector<FToken> ValueTokens;
				int Depth = 0;
				Token = Tokenizer.Next();
				// The value ends at a ',', '}' or UMETA outside parentheses. In "A = FOO(1, 2)
				// UMETA(Hidden)" the comma is met at depth 1 and kept, so the value is "FOO(1,
				// 2)".
				while (!Token.IsEnd() && !(Depth == 0 && (Token.IsSymbol(",") || Token.IsSymbol("}") || Token.IsIdentifier("UMETA"))))
				{
					if (Token.IsSymbol("("))
					{
						++Depth;
					}
					else if (Token.IsSymbol(")"))
					{
						--Depth;
					}
					ValueTokens.push_back(Token);
					Token = Tokenizer.Next();
				}
				if (ValueTokens.empty())
				{
					ThrowHeaderError(Enumerator.Line, "Missing value after '" + Enumerator.Name + " ='");
				}
				Enumerator.Value = SourceText(ValueTokens);
			}
			if (Token.IsIdentifier("UMETA"))
			{
				const FMacroArgs MetaArgs = ReadMacroArgs(Token);
				Enumerator.Meta = ParseSpecifierList(MetaArgs, "UMETA", true);
				Token = Tokenizer.Next();
			}
			// Stored before the separator is checked, so the last enumerator needs no comma. With
			// a trailing comma, the next round meets the '}' at the top of the loop. The local is
			// moved from here, which is why the message below takes the name from the list.
			Enum.Enumerators.push_back(std::move(Enumerator));
			if (Token.IsSymbol("}"))
			{
				break;
			}
			if (!Token.IsSymbol(","))
			{
				ThrowHeaderError(Token.Line, "Expected ',' or '}' after enumerator '" + Enum.Enumerators.back().Name + "'");
			}
		}
		Token = Tokenizer.Next();
		if (!Token.IsSymbol(";"))
		{
			ThrowHeaderError(Token.Line, "Expected ';' after the body of enum '" + Enum.Name + "'");
		}
		if (bIsNamespaced)
		{
			Token = Tokenizer.Next();
			if (!Token.IsSymbol("}"))
			{
				ThrowHeaderError(Token.IsEnd() ? NameLine : Token.Line,
					"Expected '}' to close namespace '" + Enum.Name + "' after its enum; it may hold nothing else");
			}
			// The ';' after the closing brace of a namespace is optional in C++, so it is consumed
			// if present.
			if (Tokenizer.Peek().IsSymbol(";"))
			{
				Tokenizer.Next();
			}
		}
		Model.Enums.push_back(std::move(Enum));
	}

	// Reads the kind of delegate from the macro's name, splits the arguments, and rebuilds an
	// ordinary parameter list from them, so that ParseParameters can apply the same rules as for
	// functions.
	void FParser::ParseDelegate(const FToken& Macro)
	{
		FDelegateModel Delegate;
		Delegate.MacroName = Macro.Text;
		Delegate.Line = Macro.Line;
		std::string Rest = Macro.Text.substr(16);
		// Cuts a prefix from Rest when it is there, so the calls must follow the order of the
		// parts in the name. DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams goes from
		// "MULTICAST_DELEGATE_TwoParams" to "DELEGATE_TwoParams" to "_TwoParams".
		const auto Take = [&Rest](const std::string& Prefix) {
			if (Rest.compare(0, Prefix.size(), Prefix) == 0)
			{
				Rest = Rest.substr(Prefix.size());
				return true;
			}
			return false;
		};
		Delegate.bIsMulticast = Take("MULTICAST_");
		if (Take("SPARSE_"))
		{
			ThrowHeaderError(Macro.Line, "Sparse delegates (" + Macro.Text + ") are not supported by this header tool");
		}
		if (!Take("DELEGATE"))
		{
			ThrowHeaderError(Macro.Line, "Unknown delegate macro '" + Macro.Text + "'");
		}
		const bool bHasReturnValue = Take("_RetVal");
		if (bHasReturnValue && Delegate.bIsMulticast)
		{
			ThrowHeaderError(Macro.Line, "A multicast delegate cannot return a value ('" + Macro.Text + "')");
		}
		// The position in the table is the number of parameters, so the order must not change. The
		// remaining suffix has to match an entry as a whole; "_TwoParams" gives 2.
		static const char* const Counts[] = {"", "_OneParam", "_TwoParams", "_ThreeParams", "_FourParams", "_FiveParams",
			"_SixParams", "_SevenParams", "_EightParams", "_NineParams"};
		int ParamCount = -1;
		for (int Index = 0; Index < 10; ++Index)
		{
			if (Rest == Counts[Index])
			{
				ParamCount = Index;
			}
		}
		if (ParamCount < 0)
		{
			ThrowHeaderError(Macro.Line, "Unknown delegate macro '" + Macro.Text + "'");
		}

		// Taken before the arguments are read, so comments between the arguments do not become
		// part of the delegate's own.
		Delegate.Comment = CaptureComment(false);
		const FMacroArgs Args = ReadMacroArgs(Macro);
		// Arguments as the preprocessor splits them: at commas outside parentheses.
		std::vector<std::vector<FToken>> Items(1);
		// The separators are kept as tokens because one is needed again when the parameter list is
		// put back together.
		std::vector<FToken> Commas;
		int Depth = 0;
		for (const FToken& Token : Args.Tokens)
		{
			if (Token.IsSymbol("("))
			{
				++Depth;
			}
			else if (Token.IsSymbol(")"))
			{
				--Depth;
			}
			else if (Depth == 0 && Token.IsSymbol(","))
			{
				Items.emplace_back();
				Commas.push_back(Token);
				continue;
			}
			Items.back().push_back(Token);
		}
		// A macro with _RetVal_TwoParams takes 2 * 2 + 1 + 1 = 6 arguments: the return type, the
		// name, and two pairs of type and name. Angle brackets do not protect a comma from the
		// preprocessor, so a TMap<A, B> among them makes 7 and is refused.
		const size_t Expected = size_t(ParamCount) * 2 + 1 + (bHasReturnValue ? 1 : 0);
		if (Items.size() != Expected || std::any_of(Items.begin(), Items.end(), [](const std::vector<FToken>& Item) { return Item.empty(); }))
		{
			ThrowHeaderError(Macro.Line, Macro.Text + " takes " + std::to_string(Expected) + " arguments ("
					+ (bHasReturnValue ? "return type, " : "") + "delegate name" + (ParamCount > 0 ? ", then a type and a name per parameter" : "")
					+ "), found " + std::to_string(Items.size()) + " (a type with a comma needs a typedef)");
		}
		size_t Cursor = 0;
		std::vector<FToken> ReturnTokens;
		if (bHasReturnValue)
		{
			ReturnTokens = Items[Cursor++];
		}
		const std::vector<FToken>& NameItem = Items[Cursor++];
		if (NameItem.size() != 1 || !NameItem[0].IsIdentifier() || NameItem[0].Text.size() < 2 || NameItem[0].Text[0] != 'F')
		{
			ThrowHeaderError(Macro.Line, "The delegate name of " + Macro.Text + " must be one identifier starting with 'F'");
		}
		Delegate.Name = NameItem[0].Text;
		FFunctionModel& Signature = Delegate.Signature;
		// FOnHit gives the signature name OnHit__DelegateSignature.
		Signature.Name = Delegate.Name.substr(1) + "__DelegateSignature";
		Signature.Line = Macro.Line;
		// ParseParameters reports some errors at NameLine, so it has to be set even though a
		// delegate has no separate name line.
		Signature.NameLine = Macro.Line;
		std::vector<FToken> ParameterTokens;
		for (int Index = 0; Index < ParamCount; ++Index)
		{
			if (Index > 0)
			{
				// Reusing the first comma is enough: ParseParameters splits at the token and
				// throws it away. It exists here, because a second parameter means there were
				// several arguments.
				ParameterTokens.push_back(Commas.front());
			}
			const std::vector<FToken>& Type = Items[Cursor++];
			const std::vector<FToken>& Name = Items[Cursor++];
			if (Name.size() != 1 || !Name[0].IsIdentifier())
			{
				ThrowHeaderError(Macro.Line, "Parameter " + std::to_string(Index + 1) + " of delegate '" + Delegate.Name
						+ "' needs a name after its type");
			}
			ParameterTokens.insert(ParameterTokens.end(), Type.begin(), Type.end());
			ParameterTokens.push_back(Name[0]);
		}
		// The return type must be set before ParseParameters runs, which uses it to refuse a
		// parameter named ReturnValue that would clash with the one added below.
		if (bHasReturnValue)
		{
			Signature.ReturnTypeTokens = Texts(ReturnTokens);
			Signature.ReturnTypeText = TypeText::Join(Signature.ReturnTypeTokens);
		}
		ParseParameters(ParameterTokens, Signature);
		if (bHasReturnValue)
		{
			Signature.ReturnValue = MakeReturnValue(Signature, Macro.Line);
		}
		if (Tokenizer.Peek().IsSymbol(";"))
		{
			Tokenizer.Next();
		}
		for (const FDelegateModel& Existing : Model.Delegates)
		{
			if (Existing.Name == Delegate.Name)
			{
				ThrowHeaderError(Macro.Line, "Delegate '" + Delegate.Name + "' is declared twice");
			}
		}
		Model.Delegates.push_back(std::move(Delegate));
	}

	// Handles one member per round until the '}' of the type, which it consumes. Macros go to
	// their own routines and the rest to SkipMember. Body carries the current access level from
	// member to member.
	void FParser::ParseBody(FBodyContext& Body)
	{
		bool bKeepComment = false;
		while (true)
		{
			// A trailing comment after the previous member is read after this point and so belongs
			// to the next one.
			FToken Token = NextStatementToken(bKeepComment);
			if (Token.IsEnd())
			{
				ThrowHeaderError(Body.OpenLine, "Unbalanced braces: the body of '" + Body.TypeName + "' is never closed");
			}
			if (Token.IsSymbol("}"))
			{
				return;
			}
			// Empty members are normal here: SkipMember ends at the '}' of an inline body or
			// nested type, and the ';' that may follow arrives as a member of its own.
			if (Token.IsSymbol(";"))
			{
				continue;
			}
			if (IsAccessKeyword(Token))
			{
				const FToken Colon = Tokenizer.Next();
				if (!Colon.IsSymbol(":"))
				{
					ThrowHeaderError(Colon.Line, "Expected ':' after '" + Token.Text + "'");
				}
				// Stays in force until the next keyword or class body macro. ParseProperty and
				// ParseFunction copy it into what they store.
				Body.Access = Token.IsIdentifier("public") ? EAccess::Public
					: Token.IsIdentifier("protected")      ? EAccess::Protected
														   : EAccess::Private;
				continue;
			}
			if (IsBodyMacro(Token))
			{
				ParseGeneratedBody(Token, Body);
			}
			else if (Token.IsIdentifier("UPROPERTY"))
			{
				ParseProperty(Token, Body);
			}
			else if (Token.IsIdentifier("UFUNCTION"))
			{
				if (Body.Class == nullptr)
				{
					ThrowHeaderError(Token.Line, "Struct '" + Body.TypeName + "' cannot have UFUNCTIONs");
				}
				ParseFunction(Token, Body);
			}
			else if (IsTypeMacro(Token))
			{
				ThrowHeaderError(Token.Line, Token.Text + " cannot be nested inside '" + Body.TypeName + "'");
			}
			else if (IsInnerMacro(Token))
			{
				ThrowOutsideReflectedType(Token);
			}
			else if (IsDynamicDelegateMacro(Token))
			{
				ThrowHeaderError(Token.Line, Token.Text + " inside '" + Body.TypeName
						+ "' is not supported by this header tool; declare the delegate at file scope, before the type");
			}
			else
			{
				// True when SkipMember ran into a macro and put it back. The comment above that
				// macro has been read already and must survive the next round.
				bKeepComment = SkipMember(Token, Body);
			}
		}
	}

	void FParser::ParseGeneratedBody(const FToken& Macro, FBodyContext& Body)
	{
		// References into the model of the class or struct, so the assignments further down record
		// the macro there. A line of 0 means that none has been seen yet.
		int& Line = Body.Class != nullptr ? Body.Class->GeneratedBodyLine : Body.Struct->GeneratedBodyLine;
		int& EndLine = Body.Class != nullptr ? Body.Class->GeneratedBodyEndLine : Body.Struct->GeneratedBodyEndLine;
		if (Line != 0)
		{
			ThrowHeaderError(Macro.Line, "'" + Body.TypeName + "' has more than one " + Macro.Text + "()");
		}
		if (Macro.IsIdentifier("GENERATED_UINTERFACE_BODY") || Macro.IsIdentifier("GENERATED_IINTERFACE_BODY"))
		{
			ThrowHeaderError(Macro.Line, Macro.Text + "() is not supported by this header tool; use GENERATED_BODY()");
		}
		// GENERATED_BODY fits both kinds of type. The two legacy macros are for classes and
		// GENERATED_USTRUCT_BODY is for structs, and the tests below refuse the mismatches.
		const bool bIsLegacy = Macro.IsIdentifier("GENERATED_UCLASS_BODY") || Macro.IsIdentifier("GENERATED_BODY_LEGACY");
		if (Body.Struct != nullptr && bIsLegacy)
		{
			ThrowHeaderError(Macro.Line, Macro.Text + "() belongs in a class; use GENERATED_BODY() in struct '" + Body.TypeName + "'");
		}
		if (Body.Class != nullptr && Macro.IsIdentifier("GENERATED_USTRUCT_BODY"))
		{
			ThrowHeaderError(Macro.Line, "GENERATED_USTRUCT_BODY() belongs in a struct; use GENERATED_BODY() in class '" + Body.TypeName + "'");
		}
		const FMacroArgs Args = ReadMacroArgs(Macro);
		Line = Macro.Line;
		EndLine = Args.EndLine;
		if (Body.Class != nullptr)
		{
			Body.Class->bIsLegacyBody = bIsLegacy;
			// The class body macro ends in "private:" (the legacy one in "public:").
			Body.Access = bIsLegacy ? EAccess::Public : EAccess::Private;
		}
	}

	// Passes over one unreflected member and then notes what it declared. It consumes the ending
	// ';' or inline body, but puts back a '}', a macro or an access keyword that belongs to the
	// caller. It returns true only after stopping at a member or body macro.
	bool FParser::SkipMember(FToken Token, FBodyContext& Body)
	{
		std::vector<FToken> Head;       // tokens before the first parenthesis
		std::vector<FToken> Parameters; // tokens inside the first parentheses
		bool bInParameters = false;
		bool bHasParameters = false;
		int Paren = 0;
		bool bStoppedAtMacro = false;
		bool bIsFirst = true;
		while (true)
		{
			if (Token.IsEnd())
			{
				ThrowHeaderError(Body.OpenLine, "Unbalanced braces: the body of '" + Body.TypeName + "' is never closed");
			}
			// Lets a macro call without a semicolon stand before a reflected member: in
			// "SOME_MACRO(X) UPROPERTY()" the second macro is met outside parentheses and ends the
			// first member.
			if (Paren == 0 && (IsMemberMacro(Token) || IsBodyMacro(Token)))
			{
				Tokenizer.Unget(std::move(Token));
				bStoppedAtMacro = true;
				break;
			}
			// The first token is exempt so that the method always makes progress; putting it back
			// would hand the caller the same token again. The result stays false, because an
			// access keyword takes no comment.
			if (Paren == 0 && !bIsFirst && IsAccessKeyword(Token) && Tokenizer.Peek().IsSymbol(":"))
			{
				Tokenizer.Unget(std::move(Token));
				break;
			}
			bIsFirst = false;
			if (Token.IsSymbol("("))
			{
				// Only the first pair of parentheses is the parameter list. For "void Foo(int A)
				// const;" Head is "void Foo", Parameters is "int A", and the const behind it is in
				// neither. Nested parentheses are kept as part of the parameters.
				if (Paren == 0 && !bHasParameters && !bInParameters)
				{
					bInParameters = true;
				}
				else if (bInParameters)
				{
					Parameters.push_back(Token);
				}
				++Paren;
			}
			else if (Token.IsSymbol(")"))
			{
				if (Paren > 0)
				{
					--Paren;
				}
				if (bInParameters && Paren == 0)
				{
					bInParameters = false;
					bHasParameters = true;
				}
				else if (bInParameters)
				{
					Parameters.push_back(Token);
				}
			}
			else if (Paren == 0 && Token.IsSymbol("{"))
			{
				SkipBlock(Token, false);
				break;
			}
			else if (Paren == 0 && Token.IsSymbol(";"))
			{
				break;
			}
			else if (Paren == 0 && Token.IsSymbol("}"))
			{
				// This brace closes the type's body, not the member, so the caller must see it to
				// leave its loop.
				Tokenizer.Unget(std::move(Token));
				break;
			}
			else if (bInParameters)
			{
				Parameters.push_back(Token);
			}
			else if (!bHasParameters)
			{
				Head.push_back(Token);
			}
			Token = Tokenizer.Next();
		}

		// Note constructors and member function names (X_Implementation declarations).
		if (Body.Class == nullptr || !bHasParameters || Head.empty() || !Head.back().IsIdentifier())
		{
			return bStoppedAtMacro;
		}
		const std::string& Name = Head.back().Text;
		// A '~' before the name marks a destructor, which would otherwise be taken for a
		// constructor.
		if (Head.size() >= 2 && Head[Head.size() - 2].IsSymbol("~"))
		{
			return bStoppedAtMacro;
		}
		if (Name == Body.TypeName)
		{
			// With the class's own name before the parenthesis, it counts as a constructor only
			// when nothing but declaration specifiers stands in front of it.
			const bool bOnlySpecifiers = std::all_of(Head.begin(), Head.end() - 1, [](const FToken& T) {
				return T.IsIdentifier("explicit") || T.IsIdentifier("inline") || T.IsIdentifier("constexpr")
					|| T.IsIdentifier("FORCEINLINE") || IsApiMacro(T);
			});
			if (bOnlySpecifiers)
			{
				// "()" and "(void)" mean the same in C++, so both count as a default constructor.
				if (Parameters.empty() || (Parameters.size() == 1 && Parameters[0].IsIdentifier("void")))
				{
					Body.Class->bDeclaresDefaultConstructor = true;
				}
				else
				{
					// Three tokens reach the type of the first parameter in "const
					// FObjectInitializer& X", at index 1, and in "const class FObjectInitializer&
					// X", at index 2. The minimum keeps shorter lists in range.
					const size_t Window = std::min<size_t>(Parameters.size(), 3);
					for (size_t Index = 0; Index < Window; ++Index)
					{
						if (Parameters[Index].IsIdentifier("FObjectInitializer"))
						{
							Body.Class->bDeclaresObjectInitializerConstructor = true;
						}
					}
				}
			}
			return bStoppedAtMacro;
		}
		// Overloads are added once per declaration, so the list may hold the same name more than
		// once.
		Body.Class->DeclaredFunctionNames.push_back(Name);
		return bStoppedAtMacro;
	}

	// Reads the type and name up to the first token that can follow a name, then the optional
	// parts in C++ order: array size, bit width, default value, ';'. The property is stored after
	// the whole declaration has passed.
	void FParser::ParseProperty(const FToken& Macro, FBodyContext& Body)
	{
		const FMacroArgs Args = ReadMacroArgs(Macro);
		FPropertyModel Property;
		Property.Line = Macro.Line;
		Property.Access = Body.Access;
		Property.Specifiers = ParseSpecifierList(Args, "UPROPERTY", false);
		RejectStrayParenthesis(Macro);

		std::vector<FToken> Tokens;
		int Angle = 0;
		int Paren = 0;
		FToken Token = Tokenizer.Next();
		while (true)
		{
			if (Token.IsEnd())
			{
				ThrowHeaderError(Macro.Line, "Expected a member declaration after UPROPERTY(...)");
			}
			// Inside <> or () these tokens belong to the type: the comma in "TMap<FName, int32>
			// Map;" is met at angle depth 1 and kept, and the loop ends at the ';'.
			if (Angle == 0 && Paren == 0
				&& (Token.IsSymbol(";") || Token.IsSymbol("=") || Token.IsSymbol("[") || Token.IsSymbol("{")
					|| Token.IsSymbol(":") || Token.IsSymbol(",")))
			{
				break;
			}
			// Hitting the end of the body or another macro means that the declaration is missing
			// or unfinished. The error names the UPROPERTY line, not the place where the search
			// stopped.
			if (Token.IsSymbol("}") || IsTypeMacro(Token) || IsMemberMacro(Token) || IsBodyMacro(Token))
			{
				ThrowHeaderError(Macro.Line, "Expected a member declaration after UPROPERTY(...), found '" + Token.Text + "'");
			}
			if (Token.IsSymbol("<"))
			{
				++Angle;
			}
			else if (Token.IsSymbol(">") && Angle > 0)
			{
				--Angle;
			}
			else if (Token.IsSymbol("("))
			{
				++Paren;
			}
			else if (Token.IsSymbol(")") && Paren > 0)
			{
				--Paren;
			}
			Tokens.push_back(Token);
			Token = Tokenizer.Next();
		}
		// At least one token of type and one of name are needed. The keyword test refuses
		// "unsigned int;", where the last token would pass for a name.
		if (Tokens.size() < 2 || !Tokens.back().IsIdentifier() || IsBuiltinTypeKeyword(Tokens.back().Text))
		{
			ThrowHeaderError(Macro.Line, "Expected a type and a name after UPROPERTY(...)");
		}
		Property.Name = Tokens.back().Text;
		Tokens.pop_back();
		// The property comment is taken once its name has been read.
		Property.Comment = CaptureComment(Property.Specifiers.HasMetaKey("ToolTip"));

		std::vector<FToken> TypeTokens;
		for (const FToken& TypeToken : Tokens)
		{
			// "static" is refused, while "mutable" is dropped because it is a property of the
			// member and not part of its type.
			if (TypeToken.IsIdentifier("static"))
			{
				ThrowHeaderError(TypeToken.Line, "Static member '" + Property.Name + "' cannot be a UPROPERTY");
			}
			if (!TypeToken.IsIdentifier("mutable"))
			{
				TypeTokens.push_back(TypeToken);
			}
		}
		Property.TypeTokens = Texts(TypeTokens);
		Property.TypeText = TypeText::Join(Property.TypeTokens);

		// One dimension is read. For "int32 A[2][3]" the second '[' fits none of the steps below
		// and ends in the error about the missing ';'.
		if (Token.IsSymbol("["))
		{
			std::vector<FToken> DimTokens;
			Token = Tokenizer.Next();
			while (!Token.IsEnd() && !Token.IsSymbol("]") && !Token.IsSymbol(";"))
			{
				DimTokens.push_back(Token);
				Token = Tokenizer.Next();
			}
			if (!Token.IsSymbol("]") || DimTokens.empty())
			{
				ThrowHeaderError(Property.Line, "Expected the array size and ']' after '" + Property.Name + "['");
			}
			Property.ArrayDim = SourceText(DimTokens);
			Token = Tokenizer.Next();
		}
		if (Token.IsSymbol(":"))
		{
			// A bit-field bool: one bit of an unsigned storage unit, as engine classes write their flags.
			const int ColonLine = Token.Line;
			const bool bKnownUnit = Property.TypeTokens.size() == 1
				&& (Property.TypeTokens[0] == "uint8" || Property.TypeTokens[0] == "uint16" || Property.TypeTokens[0] == "uint32");
			if (!bKnownUnit)
			{
				ThrowHeaderError(ColonLine, "Bit-field '" + Property.Name + "' must be an unsigned integer of one bit ('uint8 "
						+ Property.Name + " : 1' or 'uint32 " + Property.Name + " : 1'), not '" + Property.TypeText + "'");
			}
			if (!Property.ArrayDim.empty())
			{
				ThrowHeaderError(ColonLine, "Bit-field '" + Property.Name + "' cannot be a C array");
			}
			Token = Tokenizer.Next();
			// The width is compared as text, so it has to be the literal 1; a constant or "1u" is
			// refused.
			if (Token.Text != "1")
			{
				ThrowHeaderError(ColonLine, "Bit-field '" + Property.Name + "' must be one bit wide (': 1'), found ': " + Token.Text + "'");
			}
			Property.bIsBitField = true;
			Token = Tokenizer.Next();
		}
		if (Token.IsSymbol(","))
		{
			ThrowHeaderError(Token.Line, "Declare one variable per UPROPERTY(); found another name after '" + Property.Name + "'");
		}
		if (Token.IsSymbol("="))
		{
			std::vector<FToken> ValueTokens;
			int Depth = 0;
			Token = Tokenizer.Next();
			while (!Token.IsEnd() && !(Depth == 0 && Token.IsSymbol(";")))
			{
				if (Token.IsSymbol("(") || Token.IsSymbol("{") || Token.IsSymbol("["))
				{
					++Depth;
				}
				else if (Token.IsSymbol(")") || Token.IsSymbol("}") || Token.IsSymbol("]"))
				{
					// A closing bracket without an opening one belongs to the enclosing body: the
					// ';' is missing and the value has run into the end of the type.
					if (--Depth < 0)
					{
						ThrowHeaderError(Token.Line, "Expected ';' after UPROPERTY member '" + Property.Name + "'");
					}
				}
				ValueTokens.push_back(Token);
				Token = Tokenizer.Next();
			}
			Property.DefaultValue = SourceText(ValueTokens);
		}
		else if (Token.IsSymbol("{"))
		{
			// The braces are part of the stored value, so "int32 A{5};" keeps "{5}". The depth
			// counts nested braces, so the loop ends at the outer one.
			std::vector<FToken> ValueTokens{Token};
			int Depth = 1;
			while (Depth > 0)
			{
				Token = Tokenizer.Next();
				if (Token.IsEnd())
				{
					ThrowHeaderError(Property.Line, "Unbalanced braces in the initializer of '" + Property.Name + "'");
				}
				if (Token.IsSymbol("{"))
				{
					++Depth;
				}
				else if (Token.IsSymbol("}"))
				{
					--Depth;
				}
				ValueTokens.push_back(Token);
			}
			Property.DefaultValue = SourceText(ValueTokens);
			Token = Tokenizer.Next();
		}
		if (!Token.IsSymbol(";"))
		{
			ThrowHeaderError(Token.IsEnd() ? Property.Line : Token.Line, "Expected ';' after UPROPERTY member '" + Property.Name + "'");
		}

		std::vector<FPropertyModel>& Properties = Body.Class != nullptr ? Body.Class->Properties : Body.Struct->Properties;
		// Checked among the properties of this type only; the same name in a base is not looked
		// at.
		for (const FPropertyModel& Existing : Properties)
		{
			if (Existing.Name == Property.Name)
			{
				ThrowHeaderError(Property.Line, "Property '" + Property.Name + "' is declared twice in '" + Body.TypeName + "'");
			}
		}
		Properties.push_back(std::move(Property));
	}

	// Reads specifiers, return type and name, parameters, a trailing const, and whatever may stand
	// before the body or ';'. The parameter tokens are collected first and parsed near the end, so
	// that the comment can be taken right behind the parameter list.
	void FParser::ParseFunction(const FToken& Macro, FBodyContext& Body)
	{
		const FMacroArgs Args = ReadMacroArgs(Macro);
		FFunctionModel Function;
		Function.Line = Macro.Line;
		Function.Access = Body.Access;
		Function.Specifiers = ParseSpecifierList(Args, "UFUNCTION", false);
		RejectStrayParenthesis(Macro);

		FToken Token = Tokenizer.Next();
		// Takes the leading specifiers in any order and stops at the first other token, which
		// begins the return type. They must not reach Head, whose tokens become that type.
		while (true)
		{
			if (Token.IsIdentifier("virtual"))
			{
				Function.bIsVirtual = true;
			}
			else if (Token.IsIdentifier("static"))
			{
				Function.bIsStatic = true;
			}
			else if (!(Token.IsIdentifier("inline") || Token.IsIdentifier("FORCEINLINE") || Token.IsIdentifier("FORCENOINLINE")
						 || Token.IsIdentifier("constexpr") || Token.IsIdentifier("explicit") || IsApiMacro(Token)))
			{
				break;
			}
			Token = Tokenizer.Next();
		}

		std::vector<FToken> Head;
		int Angle = 0;
		while (true)
		{
			if (Token.IsEnd() || Token.IsSymbol(";") || Token.IsSymbol("{") || Token.IsSymbol("}") || Token.IsSymbol("=")
				|| IsTypeMacro(Token) || IsMemberMacro(Token) || IsBodyMacro(Token))
			{
				ThrowHeaderError(Macro.Line, "Expected a function declaration after UFUNCTION(...)");
			}
			// A parenthesis inside angle brackets belongs to the return type: in
			// "TFunction<void(int32)> Get()" the first '(' is at depth 1 and kept, and the second
			// one starts the parameters.
			if (Angle == 0 && Token.IsSymbol("("))
			{
				break;
			}
			if (Token.IsSymbol("<"))
			{
				++Angle;
			}
			else if (Token.IsSymbol(">") && Angle > 0)
			{
				--Angle;
			}
			Head.push_back(Token);
			Token = Tokenizer.Next();
		}
		if (Head.empty() || !Head.back().IsIdentifier())
		{
			ThrowHeaderError(Macro.Line, "Expected a function name in front of '(' after UFUNCTION(...)");
		}
		Function.Name = Head.back().Text;
		Function.NameLine = Head.back().Line;
		Head.pop_back();
		// A constructor has nothing before its name, so an empty head means that the return type
		// is missing.
		if (Head.empty())
		{
			ThrowHeaderError(Function.NameLine, "UFUNCTION '" + Function.Name + "' needs a return type (constructors cannot be UFUNCTIONs)");
		}
		std::vector<std::string> ReturnTokens = Texts(Head);
		// An empty token list stands for no return value, here and in ParseParameters. "void*" is
		// two tokens and so counts as a real return type.
		if (!(ReturnTokens.size() == 1 && ReturnTokens[0] == "void"))
		{
			Function.ReturnTypeTokens = ReturnTokens;
			Function.ReturnTypeText = TypeText::Join(ReturnTokens);
		}

		std::vector<FToken> ParameterTokens;
		// The opening parenthesis was read by the loop above, so the count starts at 1. Nested
		// pairs, as in "FVector V = FVector(0)", are kept for the default value.
		int Paren = 1;
		while (true)
		{
			Token = Tokenizer.Next();
			if (Token.IsEnd() || Token.IsSymbol(";") || Token.IsSymbol("{") || Token.IsSymbol("}"))
			{
				ThrowHeaderError(Function.NameLine, "Unbalanced parentheses in the parameter list of '" + Function.Name + "'");
			}
			if (Token.IsSymbol("("))
			{
				++Paren;
			}
			else if (Token.IsSymbol(")") && --Paren == 0)
			{
				break;
			}
			ParameterTokens.push_back(Token);
		}
		// Peeking keeps the next token in the stream when it is not a const, so the loop below can
		// judge it.
		if (Tokenizer.Peek().IsIdentifier("const"))
		{
			Tokenizer.Next();
			Function.bIsConst = true;
		}
		// The function comment is taken after the parameter list and a trailing const.
		Function.Comment = CaptureComment(Function.Specifiers.HasMetaKey("ToolTip"));

		while (true)
		{
			Token = Tokenizer.Next();
			if (Token.IsIdentifier("override"))
			{
				// An override is virtual even when the keyword is not written.
				Function.bIsVirtual = true;
			}
			else if (Token.IsIdentifier("final"))
			{
				continue;
			}
			else if (Token.IsIdentifier("PURE_VIRTUAL"))
			{
				ReadMacroArgs(Token);
				Function.bHasBody = true;
			}
			else if (Token.IsSymbol("="))
			{
				const FToken Value = Tokenizer.Next();
				ThrowHeaderError(Token.Line, "UFUNCTION '" + Function.Name + "' cannot be '= " + Value.Text + "'");
			}
			else if (Token.IsSymbol(";"))
			{
				break;
			}
			else if (Token.IsSymbol("{"))
			{
				// The inline body is skipped without looking for macros. It ends the declaration,
				// so no ';' is required behind it.
				SkipBlock(Token, false);
				Function.bHasBody = true;
				break;
			}
			else
			{
				ThrowHeaderError(Token.IsEnd() ? Function.NameLine : Token.Line,
					"Unexpected '" + Token.Text + "' after the declaration of function '" + Function.Name + "'");
			}
		}

		ParseParameters(ParameterTokens, Function);
		// MakeReturnValue reads the last token of the type and must not be called for void.
		if (!Function.ReturnTypeTokens.empty())
		{
			Function.ReturnValue = MakeReturnValue(Function, Function.NameLine);
		}

		// A function is identified by its name alone, so a second one with other parameters is
		// refused as well.
		for (const FFunctionModel& Existing : Body.Class->Functions)
		{
			if (Existing.Name == Function.Name)
			{
				ThrowHeaderError(Function.Line, "UFUNCTION '" + Function.Name + "' is declared twice in '" + Body.TypeName
						+ "' (reflected functions cannot be overloaded)");
			}
		}
		Body.Class->Functions.push_back(std::move(Function));
	}

	// Works in two passes: it splits the list into parameters, then takes each apart into UPARAM,
	// type, name and default. It appends to Function.Params, and the return type must be set
	// beforehand for the name check at the end.
	void FParser::ParseParameters(const std::vector<FToken>& Tokens, FFunctionModel& Function)
	{
		if (Tokens.empty() || (Tokens.size() == 1 && Tokens[0].IsIdentifier("void")))
		{
			return;
		}
		// Split at commas outside (), [], {} and, in the type part of a parameter, <>.
		std::vector<std::vector<FToken>> Items(1);
		// In "TMap<A, B> M, int32 N = 3" the first comma is met at angle depth 1 and kept and the
		// second at depth 0 splits, which gives two items.
		int Depth = 0;
		int Angle = 0;
		bool bInDefault = false;
		for (const FToken& Token : Tokens)
		{
			if (Token.IsSymbol("(") || Token.IsSymbol("[") || Token.IsSymbol("{"))
			{
				++Depth;
			}
			else if (Token.IsSymbol(")") || Token.IsSymbol("]") || Token.IsSymbol("}"))
			{
				--Depth;
			}
			else if (!bInDefault && Token.IsSymbol("<"))
			{
				// Angle brackets are counted only before the '='. In a default such as "A < B" the
				// sign is an operator, and counting it would hide the commas of the following
				// parameters.
				++Angle;
			}
			else if (!bInDefault && Token.IsSymbol(">") && Angle > 0)
			{
				--Angle;
			}
			else if (Depth == 0 && Angle == 0 && Token.IsSymbol("="))
			{
				bInDefault = true;
			}
			else if (Depth == 0 && Angle == 0 && Token.IsSymbol(","))
			{
				Items.emplace_back();
				bInDefault = false;
				continue;
			}
			Items.back().push_back(Token);
		}

		for (size_t Index = 0; Index < Items.size(); ++Index)
		{
			const std::vector<FToken>& Item = Items[Index];
			const std::string Ordinal = std::to_string(Index + 1);
			// Comes from a leading, doubled or trailing comma. The test also protects the front()
			// calls below.
			if (Item.empty())
			{
				ThrowHeaderError(Function.NameLine, "Parameter " + Ordinal + " of function '" + Function.Name + "' is empty");
			}
			FParamModel Param;
			Param.Line = Item.front().Line;
			size_t Cursor = 0;
			if (Item.front().IsIdentifier("UPARAM"))
			{
				if (Item.size() < 2 || !Item[1].IsSymbol("("))
				{
					ThrowHeaderError(Param.Line, "Expected '(' after UPARAM");
				}
				FMacroArgs ParamArgs;
				ParamArgs.Line = Param.Line;
				int ParamDepth = 1;
				// Skips the UPARAM token and its '('. The loop leaves Cursor behind the matching
				// ')', where the declaration begins; without UPARAM, Cursor stays at 0.
				Cursor = 2;
				while (Cursor < Item.size())
				{
					const FToken& Token = Item[Cursor++];
					if (Token.IsSymbol("("))
					{
						++ParamDepth;
					}
					else if (Token.IsSymbol(")") && --ParamDepth == 0)
					{
						break;
					}
					ParamArgs.Tokens.push_back(Token);
				}
				if (ParamDepth != 0)
				{
					ThrowHeaderError(Param.Line, "Unbalanced parentheses in UPARAM(...)");
				}
				Param.Specifiers = ParseSpecifierList(ParamArgs, "UPARAM", false);
			}

			std::vector<FToken> Declaration;
			std::vector<FToken> Default;
			bool bSeenEquals = false;
			int ItemDepth = 0;
			for (size_t Position = Cursor; Position < Item.size(); ++Position)
			{
				const FToken& Token = Item[Position];
				// Only the first '=' outside brackets separates the declaration from the default;
				// later ones, as in "A == B", belong to the default.
				if (!bSeenEquals && ItemDepth == 0 && Token.IsSymbol("="))
				{
					bSeenEquals = true;
					continue;
				}
				if (Token.IsSymbol("<") || Token.IsSymbol("("))
				{
					++ItemDepth;
				}
				else if ((Token.IsSymbol(">") || Token.IsSymbol(")")) && ItemDepth > 0)
				{
					--ItemDepth;
				}
				(bSeenEquals ? Default : Declaration).push_back(Token);
			}
			// Tested before the name, because a ']' at the end would otherwise be reported as a
			// missing name.
			if (!Declaration.empty() && Declaration.back().IsSymbol("]"))
			{
				ThrowHeaderError(Param.Line, "Parameter " + Ordinal + " of function '" + Function.Name + "' is a C array; pass a TArray instead");
			}
			// Catches "int32" alone, which has no second token, and "unsigned int", whose last
			// token is a keyword.
			if (Declaration.size() < 2 || !Declaration.back().IsIdentifier() || IsBuiltinTypeKeyword(Declaration.back().Text))
			{
				ThrowHeaderError(Param.Line, "Parameter " + Ordinal + " of function '" + Function.Name + "' has no name");
			}
			if (bSeenEquals && Default.empty())
			{
				ThrowHeaderError(Param.Line, "Missing default value of parameter '" + Declaration.back().Text + "'");
			}
			Param.Name = Declaration.back().Text;
			Declaration.pop_back();
			Param.TypeTokens = Texts(Declaration);
			if (Param.TypeTokens.back() == "&&")
			{
				ThrowHeaderError(Param.Line, "Parameter '" + Param.Name + "' of function '" + Function.Name + "' cannot be an rvalue reference");
			}
			// Covers the double ampersand when it arrives as two tokens; the test above covers the
			// single-token spelling.
			if (Param.TypeTokens.size() >= 2 && Param.TypeTokens.back() == "&" && Param.TypeTokens[Param.TypeTokens.size() - 2] == "&")
			{
				ThrowHeaderError(Param.Line, "Parameter '" + Param.Name + "' of function '" + Function.Name + "' cannot be an rvalue reference");
			}
			Param.TypeText = TypeText::Join(Param.TypeTokens);
			Param.bIsReference = Param.TypeTokens.back() == "&";
			// For "const FString& S" TypeTokens is "const FString &", the storage type is
			// "FString", and both bIsConst and bIsReference are set. The call receives a copy, so
			// TypeTokens keeps the full type.
			Param.StorageType = TypeText::Join(StorageTypeOf(Param.TypeTokens, Param.bIsConst));
			Param.DefaultValue = SourceText(Default);
			for (const FParamModel& Existing : Function.Params)
			{
				if (Existing.Name == Param.Name)
				{
					ThrowHeaderError(Param.Line, "Parameter '" + Param.Name + "' appears twice in function '" + Function.Name + "'");
				}
			}
			if (Param.Name == "Parms")
			{
				ThrowHeaderError(Param.Line, "Parameter name 'Parms' of function '" + Function.Name + "' is reserved by the generated code");
			}
			// A void function may use this name. Otherwise MakeReturnValue adds a parameter with
			// the same name, and the two would collide in the parameter struct.
			if (Param.Name == "ReturnValue" && !Function.ReturnTypeTokens.empty())
			{
				ThrowHeaderError(Param.Line, "Parameter 'ReturnValue' of function '" + Function.Name + "' clashes with its return value");
			}
			Function.Params.push_back(std::move(Param));
		}
	}
} // namespace HeaderTool
