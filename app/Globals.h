#pragma once

class InkJetPrinter;
class MyInputMethod;

// Process-wide pointers, set once at start-up and valid for the whole run.
extern InkJetPrinter *pInkJectPrinter;
extern MyInputMethod *myInputMethod;
