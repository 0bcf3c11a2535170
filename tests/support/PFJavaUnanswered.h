#pragma once
// What the game gets from a phone without the Java plug-in class, shared by the tests of both back ends.

// Makes every PFJava call once, one for each of the plug-in class's 17 methods, and expects no answer:
// actions do nothing, queries answer no, the dates and the weekday 0 and the version "", and the engine's
// call log (emptied first) shows 17 calls, none answered.
void expectEveryPFJavaCallUnanswered();
