// Runs varo-editor in a forked child process: as another user (the permission cases, which root
// would pass by its privilege), or many at once (commands racing for one level).
#pragma once

#include "EditorRun.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// The user whose rights a permission test runs with: this process's own when it is not root,
// otherwise "nobody" (null when there is no such user: the test then skips).
struct FTestUser
{
	bool bSwitch = false;
	uid_t Uid = 0;
	gid_t Gid = 0;

	static bool Find(FTestUser& Out)
	{
		if (::geteuid() != 0)
		{
			Out = {false, ::geteuid(), ::getegid()};
			return true;
		}
		const passwd* Nobody = ::getpwnam("nobody");
		if (!Nobody)
		{
			return false;
		}
		Out = {true, Nobody->pw_uid, Nobody->pw_gid};
		return true;
	}
};

class FChildRun
{
public:
	// Starts the command in a child, as User when given.
	FChildRun(const std::vector<std::string>& Args, const FTestUser* User = nullptr)
	{
		int Pipe[2];
		if (::pipe(Pipe) != 0)
		{
			ADD_FAILURE() << "pipe failed";
			return;
		}
		Pid = ::fork();
		if (Pid == 0)
		{
			::close(Pipe[0]);
			if (User && User->bSwitch && (::setgroups(0, nullptr) != 0 || ::setgid(User->Gid) != 0 || ::setuid(User->Uid) != 0))
			{
				::_exit(120);
			}
			const FEditorRun Run = RunEditor(Args);
			const std::string Message = std::to_string(Run.Out.size()) + "\n" + Run.Out + Run.Err;
			for (size_t Done = 0; Done < Message.size();)
			{
				const ssize_t Written = ::write(Pipe[1], Message.data() + Done, Message.size() - Done);
				if (Written <= 0)
				{
					break;
				}
				Done += size_t(Written);
			}
			// No destructors, no exit handlers: the parent's objects are not the child's to free.
			::_exit(Run.ExitCode);
		}
		::close(Pipe[1]);
		Fd = Pid > 0 ? Pipe[0] : -1;
		if (Pid < 0)
		{
			::close(Pipe[0]);
			ADD_FAILURE() << "fork failed";
		}
	}

	// Waits for the child: its exit code and what it printed.
	FEditorRun Finish()
	{
		FEditorRun Run{-1, {}, {}};
		if (Pid <= 0)
		{
			return Run;
		}
		std::string Message;
		char Buffer[4096];
		for (;;)
		{
			const ssize_t Read = ::read(Fd, Buffer, sizeof(Buffer));
			if (Read < 0 && errno == EINTR)
			{
				continue;
			}
			if (Read <= 0)
			{
				break;
			}
			Message.append(Buffer, size_t(Read));
		}
		::close(Fd);
		int Status = 0;
		::waitpid(Pid, &Status, 0);
		Pid = -1;
		Run.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
		const size_t LineEnd = Message.find('\n');
		if (LineEnd != std::string::npos)
		{
			const size_t OutSize = std::stoul(Message.substr(0, LineEnd));
			Run.Out = Message.substr(LineEnd + 1, OutSize);
			Run.Err = Message.substr(LineEnd + 1 + OutSize);
		}
		return Run;
	}

private:
	pid_t Pid = -1;
	int Fd = -1;
};

inline FEditorRun RunEditorAs(const FTestUser& User, const std::vector<std::string>& Args)
{
	return FChildRun(Args, &User).Finish();
}
