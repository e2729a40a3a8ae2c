REM The report's Word work done inside LibreOffice by its own Basic, the same steps as
REM uno_report.py: the template copied, loaded hidden, each fill searched from the start of the
REM document and its first match replaced, the lines drawn at the paragraph of the bookmark
REM "LineDiagram", the copy stored over itself as Word 2007 XML. Each repetition is timed from
REM the copy to the end of the store by the office's own clock, in whole milliseconds; closing
REM the document is not timed.
REM
REM Placeholders, Texts and Replaced are parallel arrays (Replaced(i) False: search only).
REM Lines holds four numbers per line, x1 y1 x2 y2 in points, each line from its left end and
REM never rising to the right. Repetitions is a Variant: the bridge hands a Python int over as
REM the smallest integer type that holds it, which a Long parameter refuses. Returns the
REM milliseconds of each repetition, or on an error its description as a text.

Option Explicit

Const HundredthsMmPerPoint = 35.27777777777778 ' 2540 / 72: 1 pt = 1/72 in, 1 in = 25.4 mm

Function Report(TemplateUrl As String, CopyUrl As String, Placeholders As Variant, _
                Texts As Variant, Replaced As Variant, Lines As Variant, _
                Repetitions As Variant) As Variant
    Dim Milliseconds(Repetitions - 1) As Long
    Dim Repetition As Long
    Dim Started As Double
    Dim Document As Object
    On Error GoTo Failed
    For Repetition = 0 To Repetitions - 1
        Started = GetSystemTicks()
        FileCopy ConvertFromURL(TemplateUrl), ConvertFromURL(CopyUrl)
        Document = StarDesktop.loadComponentFromURL(CopyUrl, "_blank", 0, Array(Prop("Hidden", True)))
        FillAll(Document, Placeholders, Texts, Replaced)
        DrawAll(Document, Lines)
        Document.storeToURL(CopyUrl, Array(Prop("FilterName", "MS Word 2007 XML"), Prop("Overwrite", True)))
        Milliseconds(Repetition) = GetSystemTicks() - Started
        Document.close(True)
    Next Repetition
    Report = Milliseconds
    Exit Function
Failed:
    Report = "Basic error " & Err & " at line " & Erl & ": " & Error$
End Function

Function Prop(Name As String, Value As Variant) As Variant
    Dim Result As New com.sun.star.beans.PropertyValue
    Result.Name = Name
    Result.Value = Value
    Prop = Result
End Function

Sub FillAll(Document As Object, Placeholders As Variant, Texts As Variant, Replaced As Variant)
    Dim I As Long
    Dim Descriptor As Object
    Dim Found As Object
    For I = LBound(Placeholders) To UBound(Placeholders)
        Descriptor = Document.createSearchDescriptor()
        Descriptor.SearchString = Placeholders(I)
        Descriptor.SearchCaseSensitive = True
        Found = Document.findFirst(Descriptor)
        If Not IsNull(Found) And Replaced(I) Then
            Found.setString(Texts(I))
        End If
    Next I
End Sub

Function LineAnchor(Document As Object) As Object
    Dim Bookmarks As Object
    Bookmarks = Document.getBookmarks()
    If Bookmarks.hasByName("LineDiagram") Then
        LineAnchor = Bookmarks.getByName("LineDiagram").getAnchor()
    Else
        LineAnchor = Document.getText().getStart()
    End If
End Function

Function Hundredths(Points As Double) As Long
    Hundredths = CLng(Points * HundredthsMmPerPoint)
End Function

REM x from the page's left edge, y from the top of the anchoring paragraph, black, 0.75 pt
REM (9525 EMU in src/wordserver/line_shape.cpp) and wrapped by nothing, as our Word draws them.
REM Writer takes the place only from properties set before the shape is inserted.
Sub DrawAll(Document As Object, Lines As Variant)
    Dim Anchor As Object
    Dim Shape As Object
    Dim Extent As New com.sun.star.awt.Size
    Dim I As Long
    Anchor = LineAnchor(Document)
    For I = LBound(Lines) To UBound(Lines) Step 4
        Shape = Document.createInstance("com.sun.star.drawing.LineShape")
        Shape.AnchorType = com.sun.star.text.TextContentAnchorType.AT_PARAGRAPH
        Shape.HoriOrient = com.sun.star.text.HoriOrientation.NONE
        Shape.HoriOrientRelation = com.sun.star.text.RelOrientation.PAGE_FRAME
        Shape.HoriOrientPosition = Hundredths(Lines(I))
        Shape.VertOrient = com.sun.star.text.VertOrientation.NONE
        Shape.VertOrientRelation = com.sun.star.text.RelOrientation.FRAME
        Shape.VertOrientPosition = Hundredths(Lines(I + 1))
        Shape.LineColor = RGB(0, 0, 0)
        Shape.LineWidth = Hundredths(0.75)
        Shape.Surround = com.sun.star.text.WrapTextMode.THROUGH
        Extent.Width = Hundredths(Lines(I + 2) - Lines(I))
        Extent.Height = Hundredths(Lines(I + 3) - Lines(I + 1))
        Shape.setSize(Extent)
        Anchor.getText().insertTextContent(Anchor, Shape, False)
    Next I
End Sub
