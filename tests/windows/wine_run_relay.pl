#!/usr/bin/perl
# Runs a command (wine PROGRAM ...) with its standard output and error on
# pipes of this script's own and copies them to this script's, standard
# output to standard output and standard error to standard error, until the
# command has ended; then it ends with the command's status.
#
# Why: every process Wine starts in the background (wineboot and the
# services on a fresh wineserver, the desktop process when a program makes
# the first window) inherits the starting program's standard error, and
# the desktop process is even handed it as its own. Given CTest's pipe, such
# a process keeps that pipe open after the test program has ended, and CTest
# waits for the end of the pipe until the test's time limit. Here those
# processes inherit this script's pipes instead, which nobody reads once the
# command has ended.
#
# When standard output and error are one file (as CTest runs a test), the
# command gets one pipe for both, so that their order is kept. When neither
# is a pipe or a socket (a terminal, files), nobody waits for their end,
# and the command runs on them directly.
#
# A program Wine never started: Wine's loader ends a process whose start
# fails before the program's own code runs (a DLL it needs not found, or a
# DLL's start-up failing) with that status's low byte, 53 for
# STATUS_DLL_NOT_FOUND and 66 for STATUS_DLL_INIT_FAILED, and nothing on
# either stream. When QUORLEX_WINE_RERUN_LOG names a file (the test run
# sets it), exactly that case, no byte of output and one of those two
# statuses, is run once more and a line for it appended to that file; the
# second run's status is the one given. The same goes for a process whose
# only output is Wine's own loader saying it could not load kernel32.dll
# (seen under heavy load: "wine: could not load kernel32.dll, status
# c0000020"), which also ends before any code of the program ran; its line
# has been passed on already, and the rerun's output follows it. Anything
# else is given as it came.
use strict;
use warnings;
use POSIX qw(:sys_wait_h);
use Fcntl qw(F_GETFL F_SETFL O_NONBLOCK);
use IO::Select;

@ARGV or die "usage: wine_run_relay.pl COMMAND [ARGUMENTS...]\n";

if (!(-p STDOUT || -S STDOUT || -p STDERR || -S STDERR)) {
  exec { $ARGV[0] } @ARGV or die "wine_run_relay.pl: cannot run $ARGV[0]: $!\n";
}

my @out_stat = stat(STDOUT);
my @err_stat = stat(STDERR);
my $one_file = @out_stat && @err_stat && $out_stat[0] == $err_stat[0] && $out_stat[1] == $err_stat[1];

my %never_started = (53 => 'a DLL not found', 66 => 'a DLL failed to start');

# Signals for the command (a script's time limit, Ctrl-C) go on to it; this
# script ends when it does.
my $pid;
for my $signal (qw(TERM INT HUP QUIT)) {
  $SIG{$signal} = sub { kill $signal, $pid if $pid };
}
$SIG{PIPE} = 'IGNORE';
binmode(STDOUT);
binmode(STDERR);

my $copied;    # bytes copied from the command's streams
my $head = '';  # the first of them, enough to tell Wine's loader message

# Copies what is there now; false once the pipe has ended.
sub copy_from {
  my ($handle, $to) = @_;
  for (;;) {
    my $got = sysread($handle, my $buffer, 65536);
    if (!defined $got) {
      next if $!{EINTR};
      return $!{EAGAIN} || $!{EWOULDBLOCK} ? 1 : 0;
    }
    return 0 if $got == 0;
    $copied += $got;
    $head .= substr($buffer, 0, 256 - length($head)) if length($head) < 256;
    my $at = 0;
    while ($at < $got) {
      my $wrote = syswrite($to, $buffer, $got - $at, $at);
      if (!defined $wrote) {
        next if $!{EINTR};
        last;    # the reader went away: what follows is dropped
      }
      $at += $wrote;
    }
  }
}

# Runs the command once with its output relayed; gives its wait status
# (undefined when it could not be waited for).
sub run_once {
  $copied = 0;
  pipe(my $out_read, my $out_write) or die "wine_run_relay.pl: pipe: $!\n";
  my ($err_read, $err_write);
  unless ($one_file) {
    pipe($err_read, $err_write) or die "wine_run_relay.pl: pipe: $!\n";
  }
  $pid = fork();
  die "wine_run_relay.pl: fork: $!\n" unless defined $pid;
  if ($pid == 0) {
    open(STDOUT, '>&', $out_write) or POSIX::_exit(126);
    open(STDERR, '>&', $one_file ? $out_write : $err_write) or POSIX::_exit(126);
    close($out_read);
    close($err_read) if $err_read;
    { no warnings 'exec'; exec { $ARGV[0] } @ARGV; }
    print STDERR "wine_run_relay.pl: cannot run $ARGV[0]: $!\n";
    POSIX::_exit(127);
  }
  close($out_write);
  close($err_write) if $err_write;

  my %target = (fileno($out_read) => \*STDOUT);
  $target{fileno($err_read)} = \*STDERR if $err_read;
  my $select = IO::Select->new($out_read);
  $select->add($err_read) if $err_read;
  for my $handle ($select->handles) {
    my $flags = fcntl($handle, F_GETFL, 0);
    fcntl($handle, F_SETFL, $flags | O_NONBLOCK);
  }
  my $status;
  while (!defined $status) {
    if ($select->count == 0) {
      select(undef, undef, undef, 0.05);    # both streams closed early: wait for the end
    }
    for my $handle ($select->can_read(0.05)) {
      $select->remove($handle) unless copy_from($handle, $target{fileno($handle)});
    }
    my $ended = waitpid($pid, WNOHANG);
    $status = $? if $ended == $pid;
    last if $ended < 0;
  }
  # The command has ended, so everything it wrote is in the pipes now: take
  # that, and nothing after it (whatever still holds the pipes is not the
  # command).
  for my $handle ($select->handles) {
    copy_from($handle, $target{fileno($handle)});
  }
  close($out_read);
  close($err_read) if $err_read;
  return $status;
}

my $status = run_once();
my $rerun_log = $ENV{QUORLEX_WINE_RERUN_LOG};
my $loader_failed = defined $status && WIFEXITED($status) && WEXITSTATUS($status) != 0 && $copied == length($head)
    && $head =~ /\Awine: could not load kernel32\.dll, status [0-9a-f]{8}\r?\n\z/;
if (defined $rerun_log && $rerun_log ne '' && defined $status && WIFEXITED($status)
    && (($copied == 0 && exists $never_started{WEXITSTATUS($status)}) || $loader_failed)) {
  # Said before the second run, so that a run that never ends is counted too.
  my $first = WEXITSTATUS($status);
  if (open(my $log, '>>', $rerun_log)) {
    if ($loader_failed) {
      printf $log "%s: Wine could not load kernel32.dll, status %d: run again\n", join(' ', @ARGV), $first;
    } else {
      printf $log "%s: no output and status %d (%s): run again\n", join(' ', @ARGV), $first, $never_started{$first};
    }
    close($log);
  } else {
    print STDERR "wine_run_relay.pl: cannot write $rerun_log: $!\n";
  }
  $status = run_once();
}

$status //= 255 << 8;
if (WIFSIGNALED($status)) {
  my $signal = WTERMSIG($status);
  $SIG{$_} = 'DEFAULT' for qw(TERM INT HUP QUIT);
  kill $signal, $$;
  exit(128 + $signal);
}
exit(WEXITSTATUS($status));
