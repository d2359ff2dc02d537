"""What Orca said, read from the file speechd/say.sh writes (SPEECH_LOG): one line
"S <start> <length> <text>" when an utterance starts, "E <start>" when it has been heard to
its end. An utterance the next one interrupted has no end line: it was cut off.
Keys go to the X server's focus through xdotool, as a keyboard's do.

Run as a program (orca.sh does): "started" waits for Orca's first words; "listen [KEY]..."
presses each key and prints what was said after the start and after each key."""
import os
import subprocess
import sys
import time

from e2e_support import wait_until

WAIT = 30  # seconds for anything to be said, however busy the machine is


class Utterance:
    def __init__(self, start, length, text):
        self.start, self.length, self.text = start, length, text
        self.ended = False  # heard to its end
        self.cut = False  # interrupted by the next utterance

    def __repr__(self):
        return f"«{self.text}»" + (" (cut off)" if self.cut else "" if self.ended else " (playing)")


class Speech:
    def __init__(self, path=None):
        self.path = path or os.environ["SPEECH_LOG"]
        self.said = []  # every utterance so far, in order
        self.seen = 0  # bytes of the file read
        self.changed = time.time()  # when the file last grew

    def update(self):
        with open(self.path, "rb") as f:
            f.seek(self.seen)
            data = f.read()
        # Only whole lines; a line being written is read next time.
        data = data[:data.rfind(b"\n") + 1]
        if not data:
            return
        self.seen += len(data)
        self.changed = time.time()
        for line in data.decode("utf-8", "replace").splitlines():
            kind, start, rest = (line.split(" ", 2) + ["", ""])[:3]
            if kind == "S":
                for u in self.said:  # the module runs one at a time: an unfinished one was cut
                    if not u.ended:
                        u.cut = True
                length, _, text = rest.partition(" ")
                self.said.append(Utterance(start, float(length or 0), text.strip()))
            elif kind == "E":
                for u in self.said:
                    if u.start == start:
                        u.ended = True

    def since(self, mark):
        self.update()
        return self.said[mark:]

    def mark(self):
        self.update()
        return len(self.said)

    def wait_for(self, condition, mark=0, timeout=WAIT):
        """Waits until an utterance after MARK satisfies CONDITION (a function of its text)
        and has ended or been cut off; returns it, or None after TIMEOUT."""
        def heard():
            return next((u for u in self.since(mark) if condition(u.text) and (u.ended or u.cut)), None)
        return wait_until(timeout, heard, interval=0.02)

    def wait_quiet(self, mark=0, quiet=0.8, timeout=WAIT):
        """Waits until nothing after MARK is playing and nothing new was said for QUIET s."""
        begun = time.time()
        wait_until(timeout, lambda: all(u.ended or u.cut for u in self.since(mark))
                   and time.time() - max(self.changed, begun) > quiet, interval=0.02)
        return self.since(mark)


def press(key):
    """An xdotool key name; "statusbar": Orca's command that reads the status bar; "click:X,Y": a left click at that point of the active window; or
    "do:NAME": the first action of the game's control of that accessible name, as an
    assistive tool presses a control that takes no focus ("?")."""
    if key == "statusbar":
        # Orca's "read status bar": its key (KP_Insert, in the desktop layout) with KP_Enter, twice.
        subprocess.run(["xdotool", "key", "--delay", "80", "KP_Insert+KP_Enter", "KP_Insert+KP_Enter"], check=True)
    elif key.startswith("do:"):
        import pyatspi
        from e2e_support import find_app
        app = find_app(os.environ["GAME_NAME"], pid=int(os.environ["GAME_PID"]))
        control = pyatspi.utils.findDescendant(app, lambda a: a.name == key[3:])
        control.queryAction().doAction(0)
    elif key.startswith("click:"):
        # Held a tenth of a second, as a hand holds a mouse button.
        x, y = (int(v) for v in key[6:].split(","))
        window = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True).stdout.strip()
        subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "mousedown", "1",
                        "sleep", "0.1", "mouseup", "1"], check=True)
    else:
        subprocess.run(["xdotool", "key", key], check=True)


def listen(keys):
    """Prints what was said since the start, then presses each of KEYS (any iterable) and
    prints what was said after it, once nothing has been said for a moment."""
    speech = Speech()
    mark = 0
    for key in [None, *keys] if isinstance(keys, list) else _with_start(keys):
        if key is not None:
            mark = speech.mark()
            press(key)
        said = speech.wait_quiet(mark, quiet=1.5 if key is None else 0.8)
        print(f"[{key or 'start'}]")
        for u in said:
            print(f"  {u}")
        sys.stdout.flush()


def _with_start(keys):
    yield None
    yield from keys


if __name__ == "__main__":
    if sys.argv[1] == "started":
        # Orca's first words, «Чтение с экрана включено.», say it listens for the desktop's events.
        sys.exit(0 if Speech().wait_for(lambda text: True) else 1)
    if sys.argv[1] == "listen":
        listen(sys.argv[2:] or (key for line in sys.stdin for key in line.split()))
