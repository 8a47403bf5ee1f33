<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MoonWindow</name>
    <message>
        <source>オプション(&amp;O)...</source>
        <translation>&amp;Options (trial)...</translation>
    </message>
</context>
</TS>
