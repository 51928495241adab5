/*
 * Cuts header text into tokens on demand. Next takes from the pushed-back tokens first and
 * otherwise lexes from Pos, after skipping whitespace, comments and preprocessor directives. On
 * the way past, comment text gathers in PendingComment and include paths in Includes, so both
 * reflect how far lexing has got, including tokens that were only peeked. Malformed literals,
 * comments and includes end the run by throwing a header error with a line number.
 * DecodeStringLiteral works apart from this state, turning a literal's source spelling into its
 * value.
 */
#include "Tokenizer.h"

#include "Diagnostics.h"

#include <utility>

namespace HeaderTool
{
	namespace
	{
		// Bytes from 0x80 up count as letters, which keeps a multi-byte UTF-8 character inside one
		// identifier. The cast matters because plain char may be signed, making such bytes
		// negative.
		bool IsIdentifierStart(char C)
		{
			const unsigned char U = static_cast<unsigned char>(C);
			return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_' || U >= 0x80;
		}

		bool IsIdentifierChar(char C)
		{
			return IsIdentifierStart(C) || (C >= '0' && C <= '9');
		}

		bool IsDigit(char C)
		{
			return C >= '0' && C <= '9';
		}

		bool IsHorizontalSpace(char C)
		{
			return C == ' ' || C == '\t' || C == '\v' || C == '\f' || C == '\r';
		}

		// Drops a UTF-8 byte order mark and turns CRLF into LF, so the scanning code tests only
		// for '\n'. Token offsets therefore refer to this normalised text, not to the file's
		// bytes. A lone '\r' stays and is skipped as horizontal space.
		std::string Normalise(std::string_view Text)
		{
			if (Text.size() >= 3 && static_cast<unsigned char>(Text[0]) == 0xEF
				&& static_cast<unsigned char>(Text[1]) == 0xBB && static_cast<unsigned char>(Text[2]) == 0xBF)
			{
				Text.remove_prefix(3);
			}
			std::string Result;
			Result.reserve(Text.size());
			for (size_t Index = 0; Index < Text.size(); ++Index)
			{
				if (Text[Index] == '\r' && Index + 1 < Text.size() && Text[Index + 1] == '\n')
				{
					continue;
				}
				Result += Text[Index];
			}
			return Result;
		}

		bool IsStringPrefix(std::string_view Identifier)
		{
			return Identifier == "L" || Identifier == "u" || Identifier == "U" || Identifier == "u8"
				|| Identifier == "R" || Identifier == "LR" || Identifier == "uR" || Identifier == "UR"
				|| Identifier == "u8R";
		}
	} // namespace

	FTokenizer::FTokenizer(std::string_view Text)
		: Source(Normalise(Text))
	{
	}

	FToken FTokenizer::Next()
	{
		if (!Pushed.empty())
		{
			FToken Token = std::move(Pushed.back());
			Pushed.pop_back();
			return Token;
		}
		return Lex();
	}

	// Lexes ahead at most once: the token stays in Pushed until Next removes it. The reference
	// points into Pushed, so copy the token before calling Next or Unget.
	const FToken& FTokenizer::Peek()
	{
		if (Pushed.empty())
		{
			Pushed.push_back(Lex());
		}
		return Pushed.back();
	}

	// Last in, first out: to restore A then B, unget B first. A token returned after a Peek comes
	// out before the peeked one.
	void FTokenizer::Unget(FToken Token)
	{
		Pushed.push_back(std::move(Token));
	}

	// Gives a view into Source, not a copy. An empty or reversed range gives an empty view, and an
	// End past the text is cut to its size.
	std::string_view FTokenizer::GetText(size_t Begin, size_t End) const
	{
		if (Begin >= Source.size() || End <= Begin)
		{
			return {};
		}
		return std::string_view(Source).substr(Begin, End - Begin);
	}

	void FTokenizer::SkipBlockComment()
	{
		const size_t Close = Source.find("*/", Pos + 2);
		if (Close == std::string::npos)
		{
			ThrowHeaderError(Line, "Unterminated block comment");
		}
		for (size_t Index = Pos; Index < Close; ++Index)
		{
			if (Source[Index] == '\n')
			{
				++Line;
			}
		}
		Pos = Close + 2;
	}

	void FTokenizer::SkipWhitespaceAndComments()
	{
		// Armed by a line comment: a following line holding only whitespace empties the buffer.
		bool bIsResetArmed = false;
		bool bIsLineBlankSoFar = false;
		while (Pos < Source.size())
		{
			const char C = Source[Pos];
			if (C == '\n')
			{
				// A blank line detaches line comments from what follows: "// a", an empty line,
				// then a declaration leaves the buffer empty. A block comment disarms this, so it
				// survives blank lines.
				if (bIsResetArmed && bIsLineBlankSoFar)
				{
					PendingComment.clear();
					bIsResetArmed = false;
				}
				bIsLineBlankSoFar = true;
				bAtLineStart = true;
				++Line;
				++Pos;
			}
			else if (IsHorizontalSpace(C))
			{
				++Pos;
			}
			else if (C == '\\' && At(Pos + 1) == '\n')
			{
				// A spliced newline advances the line count but does not start a new line for
				// directive detection.
				Pos += 2;
				++Line;
			}
			else if (C == '/' && At(Pos + 1) == '*')
			{
				const size_t Start = Pos;
				SkipBlockComment();
				// A block comment replaces what was gathered, whereas consecutive line comments
				// are appended with their newlines.
				PendingComment.assign(Source, Start, Pos - Start);
				bIsResetArmed = false;
				bIsLineBlankSoFar = false;
			}
			else if (C == '/' && At(Pos + 1) == '/')
			{
				size_t LineEnd = Source.find('\n', Pos);
				if (LineEnd == std::string::npos)
				{
					PendingComment.append(Source, Pos, std::string::npos);
					Pos = Source.size();
				}
				else
				{
					PendingComment.append(Source, Pos, LineEnd + 1 - Pos);
					Pos = LineEnd + 1;
					++Line;
					bAtLineStart = true;
				}
				bIsResetArmed = true;
				bIsLineBlankSoFar = true;
			}
			else if (C == '#' && bAtLineStart)
			{
				ReadDirective();
				PendingComment.clear();
				bIsResetArmed = false;
				bIsLineBlankSoFar = false;
			}
			else
			{
				break;
			}
		}
	}

	// Records quoted and angled includes and skips other directives unevaluated, so tokens from
	// both branches of an #if / #else come through. It stops on the newline, leaving the caller to
	// count it.
	void FTokenizer::ReadDirective()
	{
		const int DirectiveLine = Line;
		++Pos; // '#'
		while (Pos < Source.size() && IsHorizontalSpace(Source[Pos]))
		{
			++Pos;
		}
		size_t NameStart = Pos;
		while (Pos < Source.size() && IsIdentifierChar(Source[Pos]))
		{
			++Pos;
		}
		const std::string Name = Source.substr(NameStart, Pos - NameStart);
		if (Name == "include" || Name == "include_next" || Name == "import")
		{
			while (Pos < Source.size() && IsHorizontalSpace(Source[Pos]))
			{
				++Pos;
			}
			const char Open = At(Pos);
			if (Open == '"' || Open == '<')
			{
				const char Close = Open == '"' ? '"' : '>';
				const size_t PathStart = Pos + 1;
				size_t PathEnd = PathStart;
				while (PathEnd < Source.size() && Source[PathEnd] != Close && Source[PathEnd] != '\n')
				{
					++PathEnd;
				}
				if (At(PathEnd) != Close)
				{
					ThrowHeaderError(DirectiveLine, "Malformed #include: missing closing " + std::string(1, Close));
				}
				Includes.push_back({Source.substr(PathStart, PathEnd - PathStart), Open == '"', DirectiveLine});
				Pos = PathEnd + 1;
			}
		}
		// The rest of the directive: up to the end of the line, following line splices and block
		// comments that run on.
		while (Pos < Source.size())
		{
			const char C = Source[Pos];
			if (C == '\n')
			{
				break;
			}
			if (C == '\\' && At(Pos + 1) == '\n')
			{
				Pos += 2;
				++Line;
			}
			else if (C == '/' && At(Pos + 1) == '*')
			{
				SkipBlockComment();
			}
			else if (C == '/' && At(Pos + 1) == '/')
			{
				while (Pos < Source.size() && Source[Pos] != '\n')
				{
					++Pos;
				}
			}
			else if (C == '"' || C == '\'')
			{
				// Quoted text in a directive (#error "x", #define X "y") may hold comment markers.
				const char Quote = C;
				++Pos;
				while (Pos < Source.size() && Source[Pos] != Quote && Source[Pos] != '\n')
				{
					Pos += Source[Pos] == '\\' && At(Pos + 1) != '\n' ? 2 : 1;
				}
				// An unclosed quote is no error here, since text such as #error don't is legal;
				// the scan just stops at the newline.
				if (At(Pos) == Quote)
				{
					++Pos;
				}
			}
			else
			{
				++Pos;
			}
		}
	}

	// Expects Pos on the opening quote and leaves it after the closing one. Errors use Token.Line,
	// the line where the literal began.
	void FTokenizer::ReadQuoted(char Quote, FToken& Token)
	{
		++Pos; // opening quote
		while (true)
		{
			if (Pos >= Source.size() || Source[Pos] == '\n')
			{
				ThrowHeaderError(Token.Line,
					Quote == '"' ? "Unterminated string literal" : "Unterminated character literal");
			}
			const char C = Source[Pos];
			if (C == '\\')
			{
				if (At(Pos + 1) == '\n')
				{
					++Line;
				}
				// Stepping over the escaped character too keeps \" from ending the literal.
				Pos += 2;
				continue;
			}
			++Pos;
			if (C == Quote)
			{
				break;
			}
		}
	}

	void FTokenizer::ReadRawString(FToken& Token, size_t PrefixLength)
	{
		// R"delim( ... )delim"
		size_t Cursor = Token.Begin + PrefixLength + 1;
		const size_t DelimiterStart = Cursor;
		while (Cursor < Source.size() && Source[Cursor] != '(' && Source[Cursor] != '\n')
		{
			++Cursor;
		}
		if (At(Cursor) != '(')
		{
			ThrowHeaderError(Token.Line, "Malformed raw string literal");
		}
		// Escapes mean nothing in a raw string; only the full terminator ends it. For R"x(a)b)x"
		// the terminator is )x", so the first parenthesis after a is content.
		const std::string Terminator = ")" + Source.substr(DelimiterStart, Cursor - DelimiterStart) + "\"";
		const size_t Close = Source.find(Terminator, Cursor);
		if (Close == std::string::npos)
		{
			ThrowHeaderError(Token.Line, "Unterminated string literal");
		}
		for (size_t Index = Cursor; Index < Close; ++Index)
		{
			if (Source[Index] == '\n')
			{
				++Line;
			}
		}
		Pos = Close + Terminator.size();
	}

	FToken FTokenizer::Lex()
	{
		SkipWhitespaceAndComments();
		FToken Token;
		// Taken after skipping but before reading, so a token spanning lines reports its first.
		Token.Line = Line;
		Token.Begin = Pos;
		if (Pos >= Source.size())
		{
			Token.Kind = ETokenKind::End;
			Token.End = Pos;
			return Token;
		}

		const char C = Source[Pos];
		if (IsIdentifierStart(C))
		{
			size_t Cursor = Pos;
			while (Cursor < Source.size() && IsIdentifierChar(Source[Cursor]))
			{
				++Cursor;
			}
			const std::string_view Word = std::string_view(Source).substr(Pos, Cursor - Pos);
			// A prefix counts only when the quote follows directly. TEXT("x") therefore yields an
			// identifier, a parenthesis and a string.
			if ((At(Cursor) == '"' || At(Cursor) == '\'') && IsStringPrefix(Word))
			{
				if (Word.back() == 'R' && At(Cursor) == '"')
				{
					Token.Kind = ETokenKind::String;
					ReadRawString(Token, Word.size());
				}
				else
				{
					Token.Kind = At(Cursor) == '"' ? ETokenKind::String : ETokenKind::Char;
					Pos = Cursor;
					ReadQuoted(Source[Cursor], Token);
				}
			}
			else
			{
				Token.Kind = ETokenKind::Identifier;
				Pos = Cursor;
			}
		}
		else if (IsDigit(C) || (C == '.' && IsDigit(At(Pos + 1))))
		{
			Token.Kind = ETokenKind::Number;
			while (Pos < Source.size())
			{
				const char D = Source[Pos];
				if ((D == '+' || D == '-') && Pos > Token.Begin)
				{
					const char Prev = Source[Pos - 1];
					// A sign belongs to the number only after an exponent letter: 1.5e+3f is one
					// token, 1+2 is three. A leading minus is a separate symbol.
					if (Prev == 'e' || Prev == 'E' || Prev == 'p' || Prev == 'P')
					{
						++Pos;
						continue;
					}
					break;
				}
				if (IsIdentifierChar(D) || D == '.' || D == '\'')
				{
					++Pos;
					continue;
				}
				break;
			}
		}
		else if (C == '"' || C == '\'')
		{
			Token.Kind = C == '"' ? ETokenKind::String : ETokenKind::Char;
			ReadQuoted(C, Token);
		}
		else
		{
			Token.Kind = ETokenKind::Symbol;
			// Only :: and -> are joined. In particular >> arrives as two tokens, so nested
			// template lists can be closed one at a time.
			if ((C == ':' && At(Pos + 1) == ':') || (C == '-' && At(Pos + 1) == '>'))
			{
				Pos += 2;
			}
			else
			{
				++Pos;
			}
		}
		Token.End = Pos;
		Token.Text = Source.substr(Token.Begin, Token.End - Token.Begin);
		bAtLineStart = false;
		return Token;
	}

	// Assumes the last character is the closing quote. For u8"ab", Quote is 2 and the body is the
	// 6 - 2 - 2 = 2 characters between the quotes. Text without a pair of quotes comes back
	// unchanged.
	std::string DecodeStringLiteral(std::string_view Literal)
	{
		// Skip an encoding prefix (L"", u8"", TEXT() is handled by the caller).
		const size_t Quote = Literal.find('"');
		if (Quote == std::string_view::npos || Literal.size() < Quote + 2)
		{
			return std::string(Literal);
		}
		const bool bIsRaw = Quote > 0 && Literal[Quote - 1] == 'R';
		std::string_view Body = Literal.substr(Quote + 1, Literal.size() - Quote - 2);
		if (bIsRaw)
		{
			const size_t Open = Body.find('(');
			// Searching from the end keeps parentheses in the content: the body x(f(1))x gives
			// f(1).
			const size_t Close = Body.rfind(')');
			if (Open == std::string_view::npos || Close == std::string_view::npos || Close < Open)
			{
				return std::string(Body);
			}
			return std::string(Body.substr(Open + 1, Close - Open - 1));
		}
		std::string Result;
		Result.reserve(Body.size());
		for (size_t Index = 0; Index < Body.size(); ++Index)
		{
			const char C = Body[Index];
			if (C != '\\' || Index + 1 >= Body.size())
			{
				Result += C;
				continue;
			}
			const char Escaped = Body[++Index];
			switch (Escaped)
			{
			case 'n':
				Result += '\n';
				break;
			case 't':
				Result += '\t';
				break;
			case 'r':
				Result += '\r';
				break;
			case '"':
			case '\'':
			case '\\':
			case '?':
				Result += Escaped;
				break;
			default:
				// Other escapes are kept as written.
				Result += '\\';
				Result += Escaped;
				break;
			}
		}
		return Result;
	}
} // namespace HeaderTool
